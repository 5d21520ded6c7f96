#pragma once

#include "engine/core/EventBus.h"
#include "zqlibrary/foundation/ZQTimer.h"

#include <limits>
#include <optional>

namespace zq {

class ZQChronometer;

/// On the global bus. Times other than `tick` are in seconds.
struct ChronometerEvent {
    enum class Phase { timeChanged, timeUp };

    const ZQChronometer* target = nullptr;
    Phase phase = Phase::timeChanged;
    engine::Milliseconds tick{};
    int tickCount = 0;
    double time = 0;
    std::optional<double> elapsedTime; ///< Absent when the time is up.
};

/// Counts seconds up or down between two bounds. At every tick it moves by the time that has really
/// passed and reports the new time, or that the time is up if that would leave the bounds.
///
/// Reaching a bound does not stop it: that is for the listener to do.
class ZQChronometer {
public:
    struct Options {
        engine::Milliseconds tick{1000};
        bool countdown = false;
        double initialTime = 0;
        double minTime = 0;
        double maxTime = std::numeric_limits<double>::infinity();
    };

    /// Runs `reset`, and does not start.
    ZQChronometer(ZQTimer& timer, engine::EventBus& bus, const Options& options);

    /// Goes back to the initial time and reports it. It neither starts nor stops the ticks.
    void reset();
    /// Ticks from now on, from the present time.
    void start();
    /// What has passed since the last tick is not counted.
    void stop();
    /// What has passed since the last tick is counted and reported.
    void pause();
    void resume();

    void tickEvent();
    /// Counts what has passed since the time was last brought up to date.
    void update();
    void increaseTime(double seconds) { incrementTime(seconds); }
    void decreaseTime(double seconds) { incrementTime(-seconds); }
    void incrementTime(double delta);
    /// A time outside the bounds is not taken, and is reported as `timeUp`.
    void setTime(double seconds);

    [[nodiscard]] double time() const { return time_; }
    /// The sum of all changes since the last reset, up and down alike.
    [[nodiscard]] double elapsedTime() const { return elapsedTime_; }
    [[nodiscard]] int tickCount() const { return tickCount_; }

private:
    ZQTimer& clock_;
    engine::EventBus& bus_;
    Options options_;
    ZQTimerControls timers_{clock_};
    double time_ = 0;
    double elapsedTime_ = 0;
    int tickCount_ = 0;
    engine::Milliseconds referenceTime_{};
};

} // namespace zq
