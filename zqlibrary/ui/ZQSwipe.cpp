/*
 * Watches the touches on one object and dispatches a swipe event on that object's own bus.
 * `onTouch` tests the distance travelled on each move, and `onLift` tests the average speed when
 * the finger lifts; both hand their verdict for each axis to `report`. The state machine is what
 * ends a touch early: it is in the ended state once a swipe has been reported, until the next
 * touch begins.
 */
#include "zqlibrary/ui/ZQSwipe.h"

#include <cmath>
#include <utility>

namespace zq {

using engine::TouchEvent;

ZQSwipe::Machine::Description ZQSwipe::describe()
{
    using enum State;
    using enum Input;
    return {
        .initialState = kSwipeStateBegan,
        .states{
            {.name = kSwipeStateBegan, .transitionTable{{kSwipeInputEnd, kSwipeStateEnded}}},
            {.name = kSwipeStateEnded, .transitionTable{{kSwipeInputBegin, kSwipeStateBegan}}},
        },
    };
}

void ZQSwipe::addSwipeEventListener(const Options& options)
{
    if (swipeEventListener_)
        return;
    options_ = options;
    // Clears what a listener removed in the middle of a touch may have left behind.
    machine_.resetState();
    startTime_.reset();
    swipeEventListener_ =
        object_.events().subscribe<TouchEvent>([this](const TouchEvent& touch) { onTouch(touch); });
}

void ZQSwipe::onTouch(const TouchEvent& touch)
{
    if (touch.phase == TouchEvent::Phase::began) {
        object_.captureTouch(touch.id);
        startTime_ = touch.time;
        machine_.transitionWithInput(Input::kSwipeInputBegin);
    }
    // Once a swipe is reported, the rest of the touch is ignored, its lift included. `report` has
    // already released the capture by then.
    if (machine_.state() == State::kSwipeStateEnded)
        return;

    if (touch.phase == TouchEvent::Phase::moved)
        report(touch, std::abs(touch.travel().x) > options_.xLimit,
               std::abs(touch.travel().y) > options_.yLimit);
    else if (touch.phase == TouchEvent::Phase::ended)
        onLift(touch);
}

void ZQSwipe::onLift(const TouchEvent& touch)
{
    object_.releaseTouch(touch.id);
    // Taking the time also clears it. A lift whose beginning was not seen, as when the listener
    // was added during the touch, reports nothing.
    const auto startTime = std::exchange(startTime_, std::nullopt);
    if (!startTime)
        return;

    // Distances are compared, not speeds, so that a touch of no duration divides nothing.
    const double leastTravel = options_.speedSensitivity * (touch.time - *startTime).count() / 1000;
    // At a sensitivity of 100, a touch of 250 milliseconds must travel at least 25 units. The test
    // for 0 keeps a tap of no duration, whose least travel is 0, from counting as a swipe.
    const auto isFast = [&](double travel) { return travel != 0 && std::abs(travel) >= leastTravel; };
    report(touch, isFast(touch.travel().x), isFast(touch.travel().y));
}

void ZQSwipe::report(const TouchEvent& touch, bool horizontal, bool vertical)
{
    const auto send = [&](SwipeDirection direction) {
        object_.releaseTouch(touch.id);
        object_.events().dispatch(SwipeEvent{touch, direction});
        machine_.transitionWithInput(Input::kSwipeInputEnd);
    };
    // The axes are tested separately, so a diagonal touch can send two events, the horizontal one
    // first.
    if (horizontal)
        send(touch.travel().x < 0 ? SwipeDirection::left : SwipeDirection::right);
    if (vertical)
        send(touch.travel().y < 0 ? SwipeDirection::up : SwipeDirection::down);
}

} // namespace zq
