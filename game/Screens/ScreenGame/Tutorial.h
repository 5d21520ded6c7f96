#pragma once

#include "engine/display/Group.h"
#include "game/Sheets.h"
#include "game/ZQ.h"

#include <memory>

namespace kelvane {

/// A small animation that shows a new player what to do. It is idle until it is played.
class Tutorial : public engine::Group {
public:
    virtual void stop() { transitions_.cancelAllTransitions(); }
    void pause() { transitions_.pauseAllTransitions(); }
    void resume() { transitions_.resumeAllTransitions(); }

    /// The picture that moves.
    [[nodiscard]] engine::DisplayObject& image() const { return image_; }

protected:
    Tutorial(ZQ& zq, const ZQImageDescriptor& image);

    /// Ends the earlier move under the same key.
    void move(const char* key, const engine::TweenValues& values, ZQTweenOptions options);

private:
    ZQTransitionImproved& tweens_;
    engine::DisplayObject& image_;
    ZQTransitionControls transitions_;
};

/// A picture that sways about the hint's origin, to which it returns when stopped.
class SwayTutorial : public Tutorial {
public:
    /// The speed, in content units per millisecond, is that of the first leg, from the origin.
    SwayTutorial(ZQ& zq, const ZQImageDescriptor& image, engine::Point amplitude, double speed);

    /// Until it is stopped.
    void play();
    void stop() override;

private:
    void swayTo(engine::Point end);

    engine::Point amplitude_;
    engine::Milliseconds legTime_;
};

/// A hand that sweeps along an arc. It reaches `yFinal` halfway, and lands at the height it left.
class SwipeTutorial : public Tutorial {
public:
    struct Options {
        ZQImageDescriptor handImage = kHudSheet.frame("hand");
        double xInitial = 117;
        double xFinal = -77;
        double yInitial = 40;
        double yFinal = 15;
        double speed = 0.2;
    };

    static constexpr int kUntilStopped = -1;

    SwipeTutorial(ZQ& zq, Options options);

    /// Makes one pass and then `repeats` more; with a negative number, until it is stopped.
    void play(int repeats = 0);

private:
    Options options_;
};

[[nodiscard]] std::unique_ptr<SwayTutorial> newTapTutorial(ZQ& zq, double yAmplitude = 5,
                                                           double speed = 0.02);
[[nodiscard]] std::unique_ptr<SwayTutorial> newPowerBarTutorial(ZQ& zq, double xAmplitude = 5,
                                                                double speed = 0.02);
[[nodiscard]] std::unique_ptr<SwipeTutorial> newAttackTutorial(ZQ& zq);
[[nodiscard]] std::unique_ptr<SwipeTutorial> newDefenseTutorial(ZQ& zq);
[[nodiscard]] std::unique_ptr<SwipeTutorial> newCounterTutorial(ZQ& zq);

} // namespace kelvane
