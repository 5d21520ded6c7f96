/*
 * Lays items out along one axis inside a group and moves that group, not the single items, until
 * an item rests on the centre point or, in free mode, a glide runs out. Touches reach a hidden
 * rectangle and go through onTouch to follow while the finger moves, then to lift, which picks a
 * tap, a snap or a fling. Dragging, sliding and gliding all change the position of list_, so a
 * drag cancels the slide, and in free mode a new touch ends the glides first.
 */
#include "zqlibrary/ui/ZQScrollList.h"

#include "engine/core/Error.h"
#include "engine/display/Shapes.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zq {

using engine::DisplayObject;
using engine::Milliseconds;
using engine::Point;
using engine::TouchEvent;

namespace {

// Measured over the whole touch, from press to release.
constexpr Milliseconds kFlickWindow{500};
constexpr Milliseconds kSlideTime{100};
constexpr double kDragThreshold = 10;
constexpr double kFriction = 0.9;
constexpr double kStopSpeed = 0.2;
/// A glide starts with the way that the finger made in this time, per frame.
constexpr Milliseconds kGlideSample{20};

/// Where something begins and ends along an axis.
struct Span {
    double start;
    double end;
};

Span spanOf(const engine::Bounds& bounds, ZQAxis axis)
{
    return {startOf(axis, bounds), endOf(axis, bounds)};
}

// Shortens a step so that the list stops at a border: with first at 0 and a list starting at -30,
// a step of 50 becomes 30. A list already past it, starting at 20, gets -20 for a step of 5 and so
// comes back. When both borders cannot be met, the second wins, as it is applied last.
double cutAtBorders(double step, Span list, const ZQScrollList::Borders& borders)
{
    // Both axes share one pair of borders, so without this a sideways glide would also pull the
    // list up or down to them.
    if (step == 0)
        return 0;
    if (borders.first)
        step = std::min(step, *borders.first - list.start);
    if (borders.second)
        step = std::max(step, *borders.second - list.end);
    return step;
}

} // namespace

ZQScrollList::ZQScrollList(engine::EventBus& bus, ZQTransition& transition, ZQAxis axis,
                           const Options& options)
    : bus_{bus},
      transition_{transition},
      axis_{axis},
      center_{options.center},
      borders_{options.borders},
      freeMode_{options.freeMode},
      list_{add<Group>()}
{
    engine::require(options.itemCallback != nullptr, "Error: missing input arguments!");

    layOutItems(options);
    addTouchArea();
    list_.setPosition(center_);
    setMask(options.mask);
    setMaskX(center_.x);
    setMaskY(center_.y);

    // Comes after the layout, because focusing looks the item up and reads its position. Outside
    // free mode at least one item is needed, as itemAt requires an index within the list.
    if (options.initialFocus || !freeMode_)
        focusOnItem(options.initialFocus.value_or(1));
}

std::unique_ptr<ZQScrollList>
ZQScrollList::newHorizontalScrollList(engine::EventBus& bus, ZQTransition& transition, const Options& options)
{
    return std::make_unique<ZQScrollList>(bus, transition, ZQAxis::horizontal, options);
}

std::unique_ptr<ZQScrollList>
ZQScrollList::newVerticalScrollList(engine::EventBus& bus, ZQTransition& transition, const Options& options)
{
    return std::make_unique<ZQScrollList>(bus, transition, ZQAxis::vertical, options);
}

// An item's parent is the moving group and the carousel is the parent of that, hence two steps up.
// The cast gives null for any other kind of grandparent.
ZQScrollList* ZQScrollList::of(const DisplayObject& item)
{
    return item.parent() ? dynamic_cast<ZQScrollList*>(item.parent()->parent()) : nullptr;
}

void ZQScrollList::layOutItems(const Options& options)
{
    // The far edge of the last item placed. With items 100 wide and a gap of 10, the first centre
    // is 0 and the edge 50, so the second centre is 50 + 10 + 50 = 110. The first centre at 0
    // makes the list's own position equal to center_ when item 1 is in focus.
    double end = 0;
    for (int index = 1; index <= options.numItems; ++index) {
        DisplayObject& item = list_.insert(options.itemCallback(index));
        const double half = along(axis_, item.contentBounds().size()) / 2;
        const double position = items_.empty() ? 0 : end + options.gap + half;
        item.setReferencePoint(engine::ReferencePoint::center);
        item.setPosition(pointOn(axis_, position));
        items_.push_back(&item);
        positions_.push_back(position);
        end = position + half;
    }
}

void ZQScrollList::addTouchArea()
{
    // Takes its size from the items' bounds, so it must be added after them; it does not grow by
    // itself if items are added later.
    touchArea_ = &list_.add<engine::Rect>(list_.localBounds().value_or(engine::Bounds{}), engine::kWhite);
    touchArea_->setVisible(false);
    touchArea_->setHitTestable(true);
    touchArea_->events().listen<TouchEvent>([this](const TouchEvent& touch) { return onTouch(touch); });
}

DisplayObject* ZQScrollList::getItemUnderEvent(Point position) const
{
    const auto found = std::ranges::find_if(
        items_, [&](const DisplayObject* item) { return item->contentBounds().contains(position); });
    return found == items_.end() ? nullptr : *found;
}

DisplayObject& ZQScrollList::itemAt(int index) const
{
    engine::require(index >= 1 && index <= itemCount(), " Index out of bounds");
    return *items_[index - 1];
}

void ZQScrollList::focusOnItem(int index)
{
    focusOnItem(itemAt(index));
}

void ZQScrollList::focusOnItem(DisplayObject& item)
{
    if (&item == focusedItem_)
        return;

    // The list moves opposite to the item's place in it: with the centre at 240, an item at 110
    // needs the list at 130.
    const Point rest = center_ - item.position();
    slide_.cancel();
    slide_ = transition_.animateTo(list_, {.x = rest.x, .y = rest.y}, {.time = kSlideTime});

    // The old item hears of its loss before the new one hears of its gain.
    dropFocus();
    focusedItem_ = &item;
    item.events().dispatch(ZQFocusEvent{ZQFocusEvent::Phase::got});
}

void ZQScrollList::dropFocus()
{
    if (!focusedItem_)
        return;
    // The members change before the event goes out, so a listener already finds no focused item
    // and itself as the last one.
    lastFocus_ = std::exchange(focusedItem_, nullptr);
    lastFocus_->events().dispatch(ZQFocusEvent{ZQFocusEvent::Phase::lost});
}

int ZQScrollList::lockOnClosestItem()
{
    // How far the list is from its place with item 1 in focus. At -80, centres at 0, 110 and 220
    // are 80, 30 and 140 away, so item 2 is chosen. The walk may stop at the first item that is
    // farther off, because the centres ascend.
    const double offset = along(axis_, list_.position() - center_);
    const auto distanceOf = [&](int index) { return std::abs(positions_[index - 1] + offset); };
    int closest = 1;
    while (closest < itemCount() && distanceOf(closest + 1) <= distanceOf(closest))
        ++closest;

    // A column always locks afresh, without a word to the item that had the focus.
    if (axis_ == ZQAxis::vertical)
        focusedItem_ = nullptr;
    focusOnItem(closest);
    return closest;
}

void ZQScrollList::lockOnNextItem(int index, bool forward)
{
    if (forward && index < itemCount())
        focusOnItem(index + 1);
    else if (!forward && index > 1)
        focusOnItem(index - 1);
}

// A touch that is no drag yet is let through, so that a button below can claim it.
bool ZQScrollList::onTouch(const TouchEvent& touch)
{
    // Once one finger drags, others are swallowed here, before they could overwrite finger_ or end
    // the drag.
    const bool isSecondFinger = finger_ && finger_->isDragging && finger_->id != touch.id;
    if (isSecondFinger)
        return true;

    touchArea_->captureTouch(touch.id);
    if (touch.isOver())
        return lift(touch);
    if (touch.phase == TouchEvent::Phase::moved)
        return follow(touch);

    finger_ = Finger{touch.id, touch.start, along(axis_, touch.position), touch.time};
    if (freeMode_)
        stopMovementWithSpeed();
    return false;
}

// Only works for a touch whose beginning onTouch has recorded in finger_. The touch is captured
// once it counts as a drag, not before.
bool ZQScrollList::takeOverTouch(const TouchEvent& touch)
{
    if (!follow(touch))
        return false;
    touchArea_->captureTouch(touch.id);
    return true;
}

bool ZQScrollList::follow(const TouchEvent& touch)
{
    if (!finger_ || !finger_->made(touch))
        return false;

    const double position = along(axis_, touch.position);
    // Until the drag starts, finger_->position stays at the press, so small moves add up: 6 and
    // then 5 give a step of 11, which passes the threshold and moves the list by all 11.
    const double step = position - finger_->position;
    if (!finger_->isDragging && std::abs(step) <= kDragThreshold)
        return false;

    finger_->isDragging = true;
    // Updated even when a border blocks the move, so the list follows at once when the finger
    // turns back.
    finger_->position = position;
    slide_.cancel();
    // A step that would cross a border is dropped whole, not shortened as in a glide. Outside free
    // mode the borders are not looked at.
    if (!freeMode_ || !passesBorder(step))
        list_.translate(pointOn(axis_, step));
    // Without this, focusOnItem would return early for the same item after the release and leave
    // the list where the finger left it.
    dropFocus();
    return true;
}

bool ZQScrollList::passesBorder(double step) const
{
    const Span list = spanOf(list_.contentBounds(), axis_);
    return step > 0 ? borders_.first && list.start + step > *borders_.first
                    : borders_.second && list.end + step < *borders_.second;
}

bool ZQScrollList::lift(const TouchEvent& touch)
{
    touchArea_->releaseTouch(touch.id);
    const auto finger = std::exchange(finger_, std::nullopt);
    const double travel = along(axis_, touch.travel());

    if (!finger || !finger->isDragging) {
        // Only travel along the axis counts, so a finger that slid across it still taps. A travel
        // of exactly the threshold is neither tap nor drag.
        if (std::abs(travel) < kDragThreshold)
            forwardTap(touch);
        return false;
    }

    const Milliseconds duration = touch.time - finger->startTime;
    if (freeMode_)
        fling(travel, duration);
    else
        snap(travel, duration);
    return true;
}

// A flick moves on by one only if the item focused before the drag is still the closest; otherwise
// the drag has already changed items. With centres 110 apart, a travel of -40 in 200 ms leaves
// item 1 closest, so it gets the focus and passes it straight to item 2.
void ZQScrollList::snap(double travel, Milliseconds duration)
{
    const DisplayObject* const focusedBefore = lastFocus_;
    const int closest = lockOnClosestItem();
    const bool isFlick = duration < kFlickWindow && std::abs(travel) > kDragThreshold;
    if (isFlick && &itemAt(closest) == focusedBefore)
        lockOnNextItem(closest, travel < 0);
}

void ZQScrollList::fling(double travel, Milliseconds duration)
{
    // A drag that took no time has no speed.
    if (duration > Milliseconds::zero())
        startMovementWithSpeed(pointOn(axis_, travel * (kGlideSample / duration)), borders_);
}

// Takes a copy because it rewrites the target, which is null for a tap that the bus gets.
void ZQScrollList::forwardTap(TouchEvent touch)
{
    touch.target = getItemUnderEvent(touch.position);
    (touch.target ? touch.target->events() : bus_).offer(touch);
}

void ZQScrollList::startMovementWithSpeed(Point speed, const Borders& borders)
{
    // Each glide keeps its own speed and borders, while one frame subscription drives them all.
    glides_.push_back({speed, borders});
    if (!gliding_)
        gliding_ = bus_.subscribe<engine::FrameEvent>([this](const auto&) { moveGroupWithFriction(); });
}

void ZQScrollList::stopMovementWithSpeed()
{
    glides_.clear();
    gliding_.reset();
}

// A speed of 10 moves the list 10, 9, 8.1 and so on, and is dropped after 38 frames and about 98
// units if no border intervenes. A glide held at a border slows down just the same, so it ends
// too.
void ZQScrollList::moveGroupWithFriction()
{
    for (Glide& glide : glides_) {
        moveGroup(glide.speed, glide.borders);
        glide.speed = glide.speed * kFriction;
    }
    std::erase_if(glides_, [](const Glide& glide) {
        return std::abs(glide.speed.x) < kStopSpeed && std::abs(glide.speed.y) < kStopSpeed;
    });
    if (glides_.empty())
        gliding_.reset();
}

void ZQScrollList::moveGroup(Point step, const Borders& borders)
{
    if (items_.empty())
        return;
    // Measured anew for each glide, since the one before it in the same frame may have moved the
    // list.
    const engine::Bounds bounds = list_.contentBounds();
    list_.translate({cutAtBorders(step.x, spanOf(bounds, ZQAxis::horizontal), borders),
                     cutAtBorders(step.y, spanOf(bounds, ZQAxis::vertical), borders)});
}

} // namespace zq
