/*
 * Turns repeating timer ticks into a time in seconds. Each tick measures the real span since
 * referenceTime_, adds it with the sign of the direction, and setTime then checks the bounds and
 * dispatches the result. Late ticks therefore cost no accuracy.
 */
#include "zqlibrary/ui/ZQChronometer.h"

#include <cmath>
#include <utility>

namespace zq {

namespace {

constexpr char kChronometerTimer[] = "kChronometerTimer";

/// Sums of fractions would otherwise leave 3.999... where the time is 4, or just miss a bound.
double inWholeMicroseconds(double seconds)
{
    constexpr double kPerSecond = 1e6;
    return std::round(seconds * kPerSecond) / kPerSecond;
}

} // namespace

ZQChronometer::ZQChronometer(ZQTimer& timer, engine::EventBus& bus, const Options& options)
    : clock_{timer}, bus_{bus}, options_{options}
{
    reset();
}

void ZQChronometer::reset()
{
    tickCount_ = 0;
    elapsedTime_ = 0;
    referenceTime_ = clock_.now();
    setTime(options_.initialTime);
}

void ZQChronometer::start()
{
    // A second start replaces the running timer instead of adding another.
    stop();
    referenceTime_ = clock_.now();
    timers_.startTimer(
        kChronometerTimer, std::chrono::abs(options_.tick), [this] { tickEvent(); },
        engine::Timers::kForever);
}

void ZQChronometer::stop()
{
    timers_.stopTimer(kChronometerTimer);
}

void ZQChronometer::pause()
{
    // Only running time counts, so a second pause must not bring the first one's span up to date.
    if (timers_.timers().empty())
        return;
    timers_.pauseTimer(kChronometerTimer);
    update();
}

void ZQChronometer::resume()
{
    if (timers_.pausedTimers().empty())
        return;
    // Moves the reference to the present, so that the paused span is not counted at the next tick.
    referenceTime_ = clock_.now();
    timers_.resumeTimer(kChronometerTimer);
}

void ZQChronometer::tickEvent()
{
    ++tickCount_;
    update();
}

void ZQChronometer::update()
{
    const auto now = clock_.now();
    // The exchange reads the old reference and sets the new one in one step, so no span is counted
    // twice.
    const double seconds = std::chrono::duration<double>{now - std::exchange(referenceTime_, now)}.count();
    incrementTime(options_.countdown ? -seconds : seconds);
}

void ZQChronometer::incrementTime(double delta)
{
    elapsedTime_ = inWholeMicroseconds(elapsedTime_ + std::abs(delta));
    setTime(inWholeMicroseconds(time_ + delta));
}

void ZQChronometer::setTime(double seconds)
{
    using enum ChronometerEvent::Phase;

    // Both bounds are themselves allowed. With minTime 0, a step of -1 from 0.4 gives -0.6: time_
    // stays at 0.4 and timeUp is dispatched, again at each further tick until someone stops the
    // timer.
    const bool isUp = seconds < options_.minTime || seconds > options_.maxTime;
    if (!isUp)
        time_ = seconds;
    bus_.dispatch(ChronometerEvent{.target = this,
                                   .phase = isUp ? timeUp : timeChanged,
                                   .tick = options_.tick,
                                   .tickCount = tickCount_,
                                   .time = time_,
                                   .elapsedTime = isUp ? std::nullopt : std::optional{elapsedTime_}});
}

} // namespace zq
