#pragma once

#include "game/Screens/ScreenGame/Character.h"
#include "game/Screens/ScreenGame/KO.h"
#include "game/Screens/ScreenGame/Tutorial.h"
#include "game/Sheets.h"
#include "zqlibrary/ui/ZQLoadingBar.h"

#include <array>
#include <vector>

namespace kelvane {

/// What the player is asked to do at a signal. Each has its own alerts, hint and colour.
enum class Reaction { attack, defense, counter };

/// All that a fight shows: the corridor, the two characters, and the cues. It knows how each cue
/// looks, moves and sounds, and leaves it to the turn machine to say when.
class FightStage : public engine::Group {
public:
    FightStage(ZQ& zq, const Character::Options& player1, const Character::Options& player2);

    /// The player's character, on the right, and the opponent.
    [[nodiscard]] Character& player1() const { return *player1_; }
    [[nodiscard]] Character& player2() const { return *player2_; }
    void setCameraFocus(engine::Point focus) { cameraGroup_->setPosition(-focus); }

    /// These hold everything but the characters' poses and the K.O. banner.
    void pause();
    void resume();
    /// Stops the bars, the hints and the effects where they are, and takes the alert away.
    void stop();

    // One alert pulses at a time: first the warning, and then the signal in its place.
    void addReadyAlert(Reaction reaction);
    void addSignalAlert(Reaction reaction);
    void removeAlert();

    /// Shows the reaction's bar full, and lets it run empty shortly before the time-out.
    void drainReactionBar(Reaction reaction, engine::Milliseconds timeout);
    void stopReactionBars();
    void hideReactionBars();

    void showPowerBarHints();
    void showSwipeHint(Reaction reaction);
    void hideHints();

    /// A white flash over the whole stage. It removes itself.
    void addHitAnimation();
    void removeHitAnimation();
    /// A slash behind the character who was hit. It removes itself.
    void addCriticalAnimation(const Character& target);
    void removeCriticalAnimation();
    void addKnockedOutAnimation();
    void removeKnockedOutAnimation();

private:
    struct Pulse;
    struct Cues;

    [[nodiscard]] static Cues cuesOf(Reaction reaction);
    [[nodiscard]] std::array<Tutorial*, 5> hints() const;
    [[nodiscard]] std::array<ZQLoadingBar*, 2> reactionBars() const;
    void forEachMovingPart(const auto& action);
    void addAlert(const Sheet& sheet, const char* frame, const char* sound, const Pulse& pulse);
    void pulseTo(const Pulse& pulse, bool growing);

    ZQ& zq_;
    /// Of the alerts and the K.O. Held from the start, they are ready when the moment comes.
    std::vector<ZQImageSheet> sheetsToCome_;
    engine::Group* criticalBackground_;
    engine::Group* cameraGroup_;
    Character* player1_;
    Character* player2_;
    engine::DisplayObject* hitBackground_;
    ZQLoadingBar* reactionBar_;
    ZQLoadingBar* reactionBarDefense_;
    SwayTutorial* powerBarTutorial_;
    SwayTutorial* tapTutorial_;
    SwipeTutorial* attackTutorial_;
    SwipeTutorial* defenseTutorial_;
    SwipeTutorial* counterTutorial_;
    engine::Weak<engine::DisplayObject> alert_;
    engine::Weak<KO> koAlert_;
    ZQTransitionControls transitions_;
};

} // namespace kelvane
