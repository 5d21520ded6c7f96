/*
 * Moves a marker back and forth between two points derived from the background's size, and reads
 * its place as a value. start sets up a sweep, and runLeg moves the marker one leg and passes
 * itself on as the completion callback until the legs run out or the stop count is met. All
 * movement goes through animateMarker under a single transition key, so there is one motion at a
 * time. Phase changes go out on the bus with the value at that moment.
 */
#include "zqlibrary/ui/ZQPowerBar.h"

#include "zqlibrary/ui/ZQAxis.h"
#include "zqlibrary/ui/ZQStyle.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zq {

using engine::Point;
using Phase = PowerBarEvent::Phase;

ZQPowerBar::ZQPowerBar(const ZQStyle& style, ZQTransitionImproved& tweens, engine::EventBus& bus,
                       const Options& options)
    : tweens_{tweens}, bus_{bus}, speed_{options.speed}, animationTimes_{options.animationTimes}
{
    const auto& background = insert(style.newImage(options.backgroundImage));
    marker_ = &insert(style.newImage(options.markerImage));

    const Point direction = signsOf(options.orientation);
    const Point reach{direction.x * background.contentWidth() / 2,
                      direction.y * background.contentHeight() / 2};
    // With a background 200 high at the origin, orientation {0, 1} and top and bottom insets of
    // 10, the ends are {0, -90} and {0, 90}.
    initial_ = background.position() - reach + Point{options.markerInsetLeft, options.markerInsetTop};
    final_ = background.position() + reach - Point{options.markerInsetRight, options.markerInsetBottom};
    // Needs marker_ and both ends, so it comes last.
    reset();
}

void ZQPowerBar::start(std::optional<int> stopCount, std::optional<double> finalValue)
{
    runLeg({.legsLeft = animationTimes_,
            .towardsFinal = true,
            .stopCount = stopCount,
            .finalValue = finalValue});
    dispatch(Phase::start);
}

void ZQPowerBar::runLeg(Sweep sweep)
{
    // An absent stopCount equals no number. With 10 legs, startWithValue(60, 2) sets it to 8: two
    // legs run, then the marker goes on to 60 and stops.
    const bool countIsMet = sweep.legsLeft == sweep.stopCount;
    if (countIsMet && sweep.finalValue) {
        animateMarker(getMarkerPositionForValue(*sweep.finalValue), [this] { stop(); });
    } else if (countIsMet || sweep.legsLeft <= 0) {
        stop();
    } else {
        const Point end = sweep.towardsFinal ? final_ : initial_;
        --sweep.legsLeft;
        sweep.towardsFinal = !sweep.towardsFinal;
        // The sweep is captured by value after its count and direction have changed, so the next
        // call continues from there.
        animateMarker(end, [this, sweep] { runLeg(sweep); });
    }
}

void ZQPowerBar::animateMarker(Point target, std::function<void()> onComplete)
{
    // Avoids dividing by zero. onComplete is not called, so a sweep does not advance by itself.
    if (speed_ <= 0)
        return;
    // The speed stays constant, so a shorter way takes less time: 180 units at 0.25 take 720 ms,
    // and 90 take 360.
    const engine::Milliseconds time{distance(marker_->position(), target) / speed_};
    transitions_.startTransition("leg", tweens_.to(*marker_, {.x = target.x, .y = target.y},
                                                   {.time = time, .onComplete = std::move(onComplete)}));
}

void ZQPowerBar::stop()
{
    // Cancelled before the event goes out, so that a sweep started by a listener is not cancelled
    // with the old one.
    transitions_.cancelAllTransitions();
    dispatch(Phase::stop);
}

void ZQPowerBar::pause()
{
    transitions_.pauseAllTransitions();
    dispatch(Phase::pause);
}

void ZQPowerBar::resume()
{
    transitions_.resumeAllTransitions();
    dispatch(Phase::resume);
}

double ZQPowerBar::getValue() const
{
    const double length = distance(initial_, final_);
    if (length == 0)
        return 0;
    // Worked out from the distance left to the final end: with a length of 180 and 45 to go, 135 /
    // 180 gives 75.
    return 100 * std::min(1.0, std::abs((length - distance(marker_->position(), final_)) / length));
}

Point ZQPowerBar::getMarkerPositionForValue(double value) const
{
    // Values outside 0 to 100 lie beyond the ends.
    return initial_ + (final_ - initial_) * value / 100;
}

void ZQPowerBar::dispatch(Phase phase)
{
    bus_.dispatch(PowerBarEvent{.target = this, .phase = phase, .value = getValue()});
}

} // namespace zq
