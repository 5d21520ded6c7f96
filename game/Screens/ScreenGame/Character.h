#pragma once

#include "engine/display/Group.h"
#include "game/Screens/ScreenGame/Cast.h"
#include "game/Screens/ScreenGame/FightRules.h"
#include "game/Screens/ScreenGame/StatusImage.h"
#include "game/Sprites/SpriteCharacter.h"
#include "game/ZQ.h"
#include "zqlibrary/economy/ZQGameLivesManager.h"
#include "zqlibrary/foundation/ZQStateMachine.h"
#include "zqlibrary/ui/ZQPowerBar.h"

#include <functional>
#include <memory>

namespace kelvane {

enum class CharacterState {
    kCharacterStateInitial,
    kCharacterStateIdle,
    kCharacterStateAttack,
    kCharacterStateHit,
    kCharacterStateHitCritical,
    kCharacterStateMiss, ///< Dodging: the opponent has missed.
    kCharacterStateDead,
};
using enum CharacterState;

enum class CharacterInput {
    kCharacterInputIdle,
    kCharacterInputAttack,
    kCharacterInputHit,
    kCharacterInputCriticalHit,
    kCharacterInputEvade,
    kCharacterInputDie,
};
using enum CharacterInput;

/// One fighter on stage: a sprite with a machine of poses, four attributes, a life counter, and a
/// power bar that is hidden until someone shows it. The story scene uses one as its speaker.
class Character : public engine::Group {
public:
    struct Options {
        CharacterId id = kCharacterNerd;
        double initialLifePercent = 1; ///< A fraction: 1 is full life.
        int difficultyHandicap = 3;
        int levelHandicap = 4;
        double lifeHandicap = 1;
        int powerBarHandicap = 10; ///< The legs that the bar runs before it stops by itself.
        Side position = Side::front;
        bool npc = false; ///< Played by the computer.
        Attributes bonusPoints;
    };

    /// What comes with the inputs that hurt.
    struct Blow {
        double damage = 0;
        std::function<void()> callback; ///< After the fall of a knock-out.
    };

    /// In the idle pose.
    Character(ZQ& zq, const Options& options);

    /// The card of character choice.
    [[nodiscard]] static std::unique_ptr<StatusImage> newStatusImage(ZQ& zq,
                                                                     const StatusImage::Options& options);
    /// The portrait of the results screen.
    [[nodiscard]] static std::unique_ptr<engine::DisplayObject>
    newGameOverThumb(const ZQStyle& style, CharacterId id = kCharacterNerd);

    [[nodiscard]] const char* name() const { return member_.name; }
    [[nodiscard]] ZQImageDescriptor thumb() const;
    /// Bonus points included.
    [[nodiscard]] const Attributes& points() const { return points_; }
    [[nodiscard]] bool npc() const { return options_.npc; }
    [[nodiscard]] const engine::Sprite& sprite() const { return sprite_; }
    [[nodiscard]] ZQPowerBar& powerBar() const { return powerBar_; }
    [[nodiscard]] const ZQGameLivesManager& lives() const { return lives_; }

    [[nodiscard]] double calculateLife() const { return rules::maxLife(points_, options_.lifeHandicap); }
    void setLifePercent(double fraction) { lives_.setLives(lives_.maxLives() * fraction); }
    /// From where the power bar stands.
    [[nodiscard]] double calculateAttack() const { return rules::attackPower(points_, powerBar_.getValue()); }
    [[nodiscard]] double calculateDefense() const
    {
        return rules::defensePower(points_, powerBar_.getValue());
    }

    /// Fresh draws of how well the computer plays this character.
    [[nodiscard]] double sortAttackPower() const;
    [[nodiscard]] double sortDefensePower() const { return sortAttackPower(); }
    [[nodiscard]] engine::Milliseconds sortReactionTime() const;

    /// These act on the power bar only. A pose always plays on.
    void stop() { powerBar_.stop(); }
    void pause() { powerBar_.pause(); }
    void resume() { powerBar_.resume(); }

    [[nodiscard]] CharacterState state() const { return poses_.state(); }
    void transitionWithInput(CharacterInput input) { poses_.transitionWithInput(input); }
    void transitionWithInput(CharacterInput input, const Blow& blow)
    {
        poses_.transitionWithInput(input, blow);
    }
    /// Takes a pose whatever the present one, and even if it is the same.
    void setState(CharacterState state) { poses_.setState(state); }
    /// Back to the idle pose. Nothing else raises a character who was knocked out.
    void resetState() { poses_.resetState(); }

private:
    using Machine = ZQStateMachine<CharacterState, CharacterInput, Blow>;

    [[nodiscard]] Machine::Description describe();
    [[nodiscard]] ZQPowerBar& addPowerBar();
    [[nodiscard]] rules::Handicap handicap() const;
    /// 1 for a character who faces right, and -1 for one who faces left.
    [[nodiscard]] double orientation() const { return options_.position == Side::back ? -1 : 1; }

    void strikePose(const char* sequence);
    void playSound(const char* title) const;
    void attack();
    void takeHit(const char* sequence, const Blow& blow);
    void dodge();
    void fall(const Blow& blow);
    void reel(engine::Point way, double tilt, std::function<void()> onComplete = {});
    void standUp();

    ZQ& zq_;
    const Options options_;
    const CastMember& member_;
    const Attributes points_;
    engine::Sprite& sprite_;
    ZQPowerBar& powerBar_;
    ZQGameLivesManager lives_;
    ZQTransitionControls transitions_;
    Machine poses_{describe()};
};

} // namespace kelvane
