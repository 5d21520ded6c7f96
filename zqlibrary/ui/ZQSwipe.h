#pragma once

#include "engine/display/DisplayObject.h"
#include "zqlibrary/foundation/ZQStateMachine.h"

#include <limits>
#include <optional>

namespace zq {

enum class SwipeDirection { left, right, up, down };

/// On the bus of the object that was swiped: the touch in which the swipe was recognised.
struct SwipeEvent : engine::TouchEvent {
    SwipeDirection direction = SwipeDirection::left;
};

/// Turns the touches on one display object into `SwipeEvent`s. A finger swipes as soon as it has
/// travelled past a limit, or when it lifts after a touch that was fast enough on average.
///
/// The detector captures each touch, and never consumes one. Keep it for as long as the object.
class ZQSwipe {
public:
    struct Options {
        double speedSensitivity = 100; ///< Content units per second.
        double xLimit = std::numeric_limits<double>::infinity();
        double yLimit = std::numeric_limits<double>::infinity();
    };

    explicit ZQSwipe(engine::DisplayObject& object) : object_{object} {}
    ZQSwipe(const ZQSwipe&) = delete;
    ZQSwipe& operator=(const ZQSwipe&) = delete;

    /// Starts detecting. While it does already, the first options stay.
    void addSwipeEventListener(const Options& options);
    void removeSwipeEventListener() { swipeEventListener_.reset(); }

private:
    enum class State { kSwipeStateBegan, kSwipeStateEnded };
    enum class Input { kSwipeInputBegin, kSwipeInputEnd };
    using Machine = ZQStateMachine<State, Input>;

    [[nodiscard]] static Machine::Description describe();
    void onTouch(const engine::TouchEvent& touch);
    void onLift(const engine::TouchEvent& touch);
    void report(const engine::TouchEvent& touch, bool horizontal, bool vertical);

    engine::DisplayObject& object_;
    Options options_;
    Machine machine_{describe()};
    std::optional<engine::Milliseconds> startTime_;
    engine::Subscription swipeEventListener_;
};

} // namespace zq
