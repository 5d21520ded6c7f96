#pragma once

#include "engine/display/Group.h"
#include "zqlibrary/foundation/ZQTimer.h"
#include "zqlibrary/foundation/ZQTransitionImproved.h"
#include "zqlibrary/ui/ZQAnchoredText.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace zq {

class ZQAudio;
struct ZQLevelBarOptions;

/// The player's level as a text, and a bar that fills towards the next one. What is asked of it
/// while the fill moves waits its turn. `ZQStyle::newLevelBar` makes it.
class ZQLevelBar : public engine::Group {
public:
    using Action = std::function<void()>;

    struct Parts {
        std::unique_ptr<engine::Text> text;
        std::unique_ptr<engine::DisplayObject> background;
        std::unique_ptr<engine::DisplayObject> fill;
        engine::Mask mask;
    };

    struct Fill {
        double percent = 0;
        Action callback;                  ///< Runs at the end, in place of the next call that waits.
        std::optional<std::string> sound; ///< Plays while the fill moves.
        double soundVolume = 1;
    };

    struct LevelUp {
        int level = 1;
        Action callback;
        std::optional<std::string> sound; ///< Plays when the bar is full.
        double soundVolume = 1;
        std::optional<std::string> barSound; ///< Plays while it fills.
        double barSoundVolume = 1;
    };

    ZQLevelBar(ZQTimer& timer, ZQTransitionImproved& tweens, ZQAudio& audio, Parts parts,
               const ZQLevelBarOptions& options);

    [[nodiscard]] engine::Text& levelTextLabel() const { return levelText_.text(); }
    [[nodiscard]] engine::DisplayObject& fill() const { return *fill_; }
    [[nodiscard]] bool isBusy() const { return busy_; }
    /// Where the last fill went, or is going.
    [[nodiscard]] double currentPercent() const { return currentPercent_; }
    [[nodiscard]] ZQTimerControls& timers() { return timers_; }
    [[nodiscard]] ZQTransitionControls& transitions() { return transitions_; }

    void setLevelString(int level);
    /// Slides the fill up, or drops it at the next frame.
    void setPercentComplete(const Fill& fill);
    void setPercentComplete(double percent, Action callback = {});
    /// Fills the bar, then shows the new level and empties it.
    void levelUp(const LevelUp& rise);
    void levelUp(int level, Action callback = {});

    void addCallbackToActionBuffer(Action action) { actionBuffer_.push_back(std::move(action)); }
    /// Takes out the oldest action that waits. It is empty when there is none.
    [[nodiscard]] Action getCallbackFromActionBuffer();

    /// Ends its timers, tweens and sounds, and drops the calls that wait. It takes new ones at once.
    void stop();
    void stopAllSounds();

private:
    void finishFill(const Fill& fill);
    void finishLevelUp(const LevelUp& rise);
    void onRemoved() override { stop(); }

    ZQTransitionImproved& tweens_;
    ZQAudio& audio_;
    ZQAnchoredText levelText_;
    engine::DisplayObject* fill_ = nullptr;
    double minX_;
    double maxX_;
    double currentPercent_;
    bool busy_ = false;
    std::deque<Action> actionBuffer_;
    std::set<std::string> sounds_;
    ZQTimerControls timers_;
    ZQTransitionControls transitions_;
};

} // namespace zq
