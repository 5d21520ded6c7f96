/*
 * Shows a window on a group that moves behind it: scrolling by some amount sets the group's
 * position to minus that amount. A first touch, or a touch taken over once it has travelled far
 * enough, starts a drag, and its moves shift the content and update a velocity. A quick lift hands
 * that velocity to a frame subscription, which moves the content until it has slowed. Drags,
 * glides and callers all go through scrollTo, which keeps the limits.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/display/Shapes.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// How far a finger travels before the view takes it from a button.
constexpr double kDragThreshold = 10;
/// The share of its speed that a glide keeps from one frame to the next.
constexpr double kFriction = 0.93;
/// In units per millisecond.
constexpr double kStopSpeed = 0.01;
constexpr double kTopSpeed = 3;
/// A finger that has rested this long before it lifts throws nothing.
constexpr Milliseconds kRestTime{100};

} // namespace

ScrollView::ScrollView(EventBus& bus, const Options& options)
    : bus_{bus}, window_{options.frame.size()}, scrollSize_{options.scrollSize}
{
    const Bounds window = Bounds::at({}, window_);
    add<Rect>(window, options.hideBackground ? kTransparent : options.bgColor);
    content_ = &add<Group>();
    setPosition(options.frame.topLeft());
    setMask(options.mask.value_or(Mask{window_}));
    setMaskX(window.center().x);
    setMaskY(window.center().y);
    events().listen<TouchEvent>([this](const TouchEvent& touch) {
        onTouch(touch);
        return true;
    });
}

void ScrollView::scrollTo(Point position)
{
    const Point range = scrollRange();
    // With a window 320 wide and content 1000 wide the range is 680, so a request for 900 puts the
    // content at x = -680.
    const Point place = -Point{std::clamp(position.x, 0.0, range.x), std::clamp(position.y, 0.0, range.y)};
    // A drag or glide that pushes against an edge ends here, so the callback hears only of real
    // moves.
    if (place == content_->position())
        return;
    content_->setPosition(place);
    if (onScroll_)
        onScroll_();
}

bool ScrollView::takeOverTouch(const TouchEvent& touch)
{
    const Point range = scrollRange();
    const Point travel = touch.travel();
    // Only an axis that can scroll counts: sideways travel over content that just scrolls
    // vertically takes nothing over.
    const bool dragged = (range.x > 0 && std::abs(travel.x) > kDragThreshold) ||
                         (range.y > 0 && std::abs(travel.y) > kDragThreshold);
    if (dragged)
        beginDrag(touch);
    return dragged;
}

std::optional<Bounds> ScrollView::boundsUnder(const Transform& transform) const
{
    return transform.apply(Bounds::at({}, window_));
}

void ScrollView::onTouch(const TouchEvent& touch)
{
    using enum TouchEvent::Phase;
    // A second finger that lands replaces the first, whose later moves no longer match the drag.
    if (touch.phase == began) {
        beginDrag(touch);
    } else if (drag_ && drag_->finger == touch.id) {
        // Worked out before the reset below, which discards the time of the last move.
        const bool thrown = touch.phase == ended && touch.time - drag_->time < kRestTime;
        if (touch.phase == moved)
            follow(touch);
        else
            drag_.reset();
        if (thrown)
            gliding_ = bus_.subscribe<FrameEvent>([this](const FrameEvent& frame) { glide(frame.elapsed); });
    }
}

void ScrollView::beginDrag(const TouchEvent& touch)
{
    captureTouch(touch.id);
    gliding_.reset();
    velocity_ = {};
    drag_ = {touch.id, contentToLocal(touch.position), touch.time};
}

void ScrollView::follow(const TouchEvent& touch)
{
    const Point position = contentToLocal(touch.position);
    const Point step = position - drag_->position;
    scrollTo(scrollPosition() - step);
    // Moves with equal times would divide by zero. They still scroll, but leave the velocity as it
    // was.
    if (const Milliseconds time = touch.time - drag_->time; time.count() > 0) {
        // Averaging evens out the uneven pace at which moves arrive.
        const Point mean = (velocity_ + step / time.count()) / 2;
        // From rest, 8 units in 16 ms give (0 + 0.5) / 2 = 0.25.
        velocity_ = {std::clamp(mean.x, -kTopSpeed, kTopSpeed), std::clamp(mean.y, -kTopSpeed, kTopSpeed)};
    }
    drag_ = {touch.id, position, touch.time};
}

void ScrollView::glide(Milliseconds elapsed)
{
    scrollTo(scrollPosition() - velocity_ * elapsed.count());
    // The loss is per frame, whatever time has elapsed: from a speed of 3 it takes 79 frames to
    // fall below 0.01.
    velocity_ = velocity_ * kFriction;
    if (distance({}, velocity_) < kStopSpeed)
        gliding_.reset();
}

Point ScrollView::scrollRange() const
{
    const Bounds reach =
        scrollSize_ ? Bounds::at({}, *scrollSize_) : content_->localBounds().value_or(Bounds{});
    // Content smaller than the window gives 0, not a negative range, because std::clamp in
    // scrollTo needs an upper limit no lower than its 0.
    return {std::max(0.0, reach.right - window_.width), std::max(0.0, reach.bottom - window_.height)};
}

} // namespace engine
