/*
 * Moves and scales a map behind a window, and keeps two scroll bars in step with it. Touches reach
 * `steer`, which sorts them by phase and number of fingers. Pans, flings, slider drags and focus
 * moves then go through `moveWithinBorders`, which limits each axis and leaves the actual move to
 * `shift`. Flings and focus moves are driven by frame events and last as long as their
 * subscriptions are held. The scrollers of a module share one fling, so starting or stopping one
 * here may end that of another scroller.
 */
#include "zqlibrary/extras/ZQScroller.h"

#include "engine/Engine.h"
#include "engine/core/Error.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zq {

using engine::FrameEvent;
using engine::Group;
using engine::Point;
using engine::TouchEvent;

namespace {

constexpr double kFriction = 0.9;       // Of the fling's velocity, what is left after a frame.
constexpr double kFlingStop = 0.01;     // In units per millisecond.
// As a ratio of squares, 1.1 asks for a change of about 4.9% in the distance itself.
constexpr double kPinchThreshold = 1.1; // Between two squared distances of the fingers.
constexpr double kZoomIn = 1.05;
// This gives 0.95, so a step in and a step out do not quite cancel: 1.05 * 0.95 = 0.9975.
constexpr double kZoomOut = 2 - kZoomIn;
constexpr int kFocusFrames = 25;

} // namespace

ZQScroller::ZQScroller(engine::Engine& engine, Shared& shared, std::unique_ptr<Group> map,
                       const Layout& layout)
    : bus_{engine.bus},
      shared_{shared},
      scrollBorders_{layout.scrollBorders},
      maxScale_{layout.maxScale},
      // With a mask the map gets a group of its own, so that the bars are not clipped.
      container_{layout.mask ? add<Group>() : *this},
      hitArea_{addTouchLayer()},
      map_{container_.insert(std::move(map))},
      barGroup_{add<Group>()},
      bars_{ZQScrollBar{barGroup_, ZQAxis::horizontal, scrollBorders_, layout.bars, engine.resources},
            ZQScrollBar{barGroup_, ZQAxis::vertical, scrollBorders_, layout.bars, engine.resources}},
      fingers_{engine.stage}
{
    const engine::Bounds content = map_.contentBounds();
    engine::require(!content.isEmpty(), "ERROR : ZQMapScroll : addMapScrolling - The map has no size");

    for (auto& bar : bars_) {
        bar.fitTo(content);
        bar.slider().toFront();
    }
    // A second pass, since an arrow brought forward in the first would end up below the other
    // bar's slider.
    for (const auto& bar : bars_)
        if (bar.arrow())
            bar.arrow()->toFront();

    if (layout.mask) {
        container_.setMask(engine.resources.mask(layout.mask->maskFile));
        container_.setMaskX(layout.mask->centerX);
        container_.setMaskY(layout.mask->centerY);
    }

    map_.setReferencePoint(engine::ReferencePoint::center);
    // Removing the map thus removes the scroller as well. The guard goes by `whole_`, so the call
    // is not made when it is the scroller's own destruction that takes the map down.
    map_.keep(engine::Subscription{whole_.guard([this] { removeSelf(); })});
    enableMapControl();
}

std::unique_ptr<Group> ZQScroller::takeOut(Group& map)
{
    engine::require(map.parent() != nullptr, "ERROR : ZQMapScroll : addMapScrolling - The map has no parent");
    return std::unique_ptr<Group>{static_cast<Group*>(map.parent()->detach(map).release())};
}

engine::Rect& ZQScroller::addTouchLayer()
{
    auto& layer = container_.add<engine::Rect>(scrollBorders_, engine::kTransparent);
    layer.setVisible(false);
    layer.setHitTestable(true);
    return layer;
}

void ZQScroller::onRemoved()
{
    // Unlike `stopFocusMove`, this gives back no controls. It only keeps later frames from moving
    // the map.
    fling_.reset();
    focusMove_.reset();
}

// Controls.

void ZQScroller::enableMapControl()
{
    if (hitArea_)
        mapTouches_ = hitArea_->events().subscribe<TouchEvent>(
            [this](const TouchEvent& touch) { return onTouch(touch); });
}

void ZQScroller::enableBarControl()
{
    // Each listener refers to its bar, which holds because the bars and the subscriptions are
    // members of the same scroller.
    std::ranges::transform(bars_, sliderTouches_.begin(), [this](const ZQScrollBar& bar) {
        return bar.slider().events().subscribe<TouchEvent>([this, &bar](const TouchEvent& touch) {
            dragSlider(bar, touch);
            return true;
        });
    });
}

// Fingers.

void ZQScroller::steer(const TouchEvent& touch)
{
    // Starts and ends are handled whatever the number of fingers; only moves are told apart by it.
    // With two fingers down and zooming switched off, a move does nothing.
    if (touch.phase == TouchEvent::Phase::began)
        grab(touch);
    else if (touch.isOver())
        letGo(touch);
    else if (fingers_.count() < 2)
        pan(touch);
    else if (shared_.canZoom)
        pinch(touch);
}

void ZQScroller::grab(const TouchEvent& touch)
{
    lastPosition_ = touch.position;
    // Each new finger restarts the clock, so the duration in `letGo` counts from the last one put
    // down.
    startTime_ = touch.time;
    hitArea_->captureTouch(touch.id);
    fingers_.add(touch);
    stopFling();
}

void ZQScroller::pan(const TouchEvent& touch)
{
    stopFling();
    fingers_.update(touch);
    // `onTouch` decides which touches get here, so a move may come without a `grab` before it. The
    // time then counts from that first move.
    startTime_ = startTime_.value_or(touch.time);
    moveWithinBorders(stepTo(touch.position));
}

void ZQScroller::pinch(const TouchEvent& touch)
{
    fingers_.update(touch);
    // Should the other finger's end go elsewhere, this one pans on from wherever it is by then.
    lastPosition_.reset();

    const auto down = fingers_.down();
    const Point span = down[0].position - down[1].position;
    const double squared = span.x * span.x + span.y * span.y;
    // The reference changes only with a zoom step, so a slow pinch adds up until it passes the
    // threshold. From 10000 (fingers 100 units apart), 11025 (105 units) zooms in because it
    // exceeds 11000, while 10816 (104 units) changes nothing. Without a reference, the move only
    // sets one.
    if (pinchReference_) {
        if (*pinchReference_ * kPinchThreshold < squared)
            zoom(kZoomIn);
        else if (squared * kPinchThreshold < *pinchReference_)
            zoom(kZoomOut);
        else
            return;
    }
    pinchReference_ = squared;
}

void ZQScroller::letGo(const TouchEvent& touch)
{
    drop(touch);
    if (fingers_.count() > 0)
        return;

    // Taking the start time out clears it for the next gesture. If there was none, the duration is
    // zero and no fling follows.
    const engine::Milliseconds duration =
        touch.time - std::exchange(startTime_, std::nullopt).value_or(touch.time);
    // A travel of 120 units in 200 ms starts a fling at 0.6 units per millisecond. The test on the
    // duration also keeps the division away from zero.
    if (touch.phase == TouchEvent::Phase::ended && duration > engine::kTimeTolerance)
        startFling(touch.travel() / duration.count());
}

void ZQScroller::drop(const TouchEvent& touch)
{
    fingers_.remove(touch);
    // Otherwise the next move of a remaining finger would be measured from the position of the one
    // that left, and the map would jump.
    lastPosition_.reset();
}

void ZQScroller::dragSlider(const ZQScrollBar& bar, const TouchEvent& touch)
{
    if (touch.phase == TouchEvent::Phase::began) {
        lastPosition_ = touch.position;
        bar.slider().captureTouch(touch.id);
    } else if (touch.isOver()) {
        lastPosition_.reset();
    } else {
        const ZQAxis axis = bar.axis();
        // The map runs against the slider, and faster by the inverse of the seen fraction: at a
        // proportion of 0.25, dragging by 10 units moves the map by -40.
        moveWithinBorders(pointOn(axis, -along(axis, stepTo(touch.position)) / bar.proportion()));
    }
}

Point ZQScroller::stepTo(Point position)
{
    // Without a last position the step is zero, as the position is then subtracted from itself.
    return position - std::exchange(lastPosition_, position).value_or(position);
}

// Moves that run by themselves.

void ZQScroller::startFling(Point velocity)
{
    if (!allowsFlingStart() || !hitArea_)
        return;

    // Replaces the module's running fling without asking `allowsFlingStop`. It has to come before
    // the next line, because it clears `shared_.flinging`.
    endModuleFling();
    shared_.flinging = *this;
    fling_ = bus_.subscribe<FrameEvent>(
        [this, velocity, lastTime = std::optional<engine::Milliseconds>{}](const FrameEvent& frame) mutable {
            // The first frame only notes the time, as there is no earlier one to measure from.
            const auto since = std::exchange(lastTime, frame.time);
            if (!since)
                return;
            moveWithinBorders(velocity * (frame.time - *since).count());
            // The distance depends on the time passed, but the slowing on the number of frames:
            // from 0.6 units per millisecond, the speed falls below the stop value after 39 moves.
            velocity = velocity * kFriction;
            // The move runs overridable hooks, which may have ended this fling already. Without
            // the test of `fling_`, `stopFling` could then end the fling of another scroller.
            if (fling_ && std::abs(velocity.x) < kFlingStop && std::abs(velocity.y) < kFlingStop)
                stopFling();
        });
}

void ZQScroller::stopFling()
{
    if (allowsFlingStop())
        endModuleFling();
}

void ZQScroller::endModuleFling()
{
    // The reference is weak, so a scroller that no longer exists is passed over.
    if (const auto flinging = std::exchange(shared_.flinging, {}))
        flinging->fling_.reset();
}

void ZQScroller::focusOnPoint(Point point)
{
    if (isRemoved())
        return;

    // Has to come before the controls are read below. A move still running has switched them off,
    // and the new one would otherwise record them as off and never give them back.
    stopFocusMove();
    // The map goes the opposite way to the view: with the centre at 160 and the point at 410, each
    // of the 25 steps is -10.
    const Point step = (scrollBorders_.center() - point) / kFocusFrames;
    auto frames =
        bus_.subscribe<FrameEvent>([this, step, framesLeft = kFocusFrames](const FrameEvent&) mutable {
            // Repeated on every frame, so a control that is switched on during the move is taken
            // away again.
            disableMapControl();
            disableBarControl();
            // Ending first leaves alone a new focus move that this last step may lead to.
            if (--framesLeft == 0)
                stopFocusMove();
            moveWithinBorders(step);
        });
    focusMove_ = FocusMove{mapControl(), barControl(), std::move(frames)};
}

void ZQScroller::focusOnItem(const engine::DisplayObject& item)
{
    focusOnPoint(map_.localToContent(item.position()));
}

void ZQScroller::stopFocusMove()
{
    // The frame subscription goes with `ended` when this method returns. A control comes back only
    // if it was on when the move began, and without a move nothing happens.
    const auto ended = std::exchange(focusMove_, std::nullopt);
    if (ended && ended->hadMapControl)
        enableMapControl();
    if (ended && ended->hadBarControl)
        enableBarControl();
}

void ZQScroller::halt()
{
    focusMove_.reset();
    endModuleFling();
}

// The map.

void ZQScroller::moveWithinBorders(Point delta)
{
    // The answer comes from the caller's code, which may remove or empty the map.
    if (isRemoved() || !allowsMove(delta) || isRemoved())
        return;
    const engine::Bounds content = map_.contentBounds();
    if (content.isEmpty())
        return;

    for (auto& bar : bars_) {
        const ZQAxis axis = bar.axis();
        // The step is cut to the room that is left. With the window starting at 0 and the map at
        // -30, a wish of 50 becomes 30. At the border it becomes 0, and `shift` still runs.
        const double wanted = along(axis, delta);
        if (wanted > 0)
            shift(bar, content.size(),
                  std::min(wanted, startOf(axis, scrollBorders_) - startOf(axis, content)));
        else if (wanted < 0)
            shift(bar, content.size(), std::max(wanted, endOf(axis, scrollBorders_) - endOf(axis, content)));
    }
}

void ZQScroller::zoom(double ratio)
{
    if (isRemoved() || map_.contentBounds().isEmpty())
        return;

    const Point center = scrollBorders_.center();
    // The map point under the window's centre is noted before scaling and brought back there
    // afterwards.
    const Point anchor = map_.contentToLocal(center);
    rescale(ratio);
    map_.translate(center - map_.localToContent(anchor));

    for (auto& bar : bars_) {
        // Centring can uncover a strip along a border. It is closed first, so that the bar is
        // fitted to the final bounds.
        coverBorders(bar);
        bar.fitTo(map_.contentBounds());
    }
    onScrolled();
    onZoomed();
}

void ZQScroller::rescale(double ratio)
{
    // The ratio is raised until the map still covers the window on both axes: for a window 400
    // wide and a map 410 wide, 0.95 becomes about 0.976.
    if (ratio <= 1) {
        ratio = std::max({ratio, scrollBorders_.width() / map_.contentWidth(),
                          scrollBorders_.height() / map_.contentHeight()});
    } else if (maxScale_ && map_.xScale() * ratio >= *maxScale_) {
        // Only the x scale is compared with the maximum. At 1.95 with a maximum of 2, a step of
        // 1.05 would give 2.0475, so 2 is set instead.
        map_.setScale(*maxScale_);
        return;
    }
    map_.setXScale(map_.xScale() * ratio);
    map_.setYScale(map_.yScale() * ratio);
}

void ZQScroller::coverBorders(ZQScrollBar& bar)
{
    const ZQAxis axis = bar.axis();
    const engine::Size size = map_.contentBounds().size();
    if (const double gap = startOf(axis, map_.contentBounds()) - startOf(axis, scrollBorders_); gap > 0)
        shift(bar, size, -gap);
    // The bounds are read again, because the shift above may have moved the map.
    if (const double gap = endOf(axis, scrollBorders_) - endOf(axis, map_.contentBounds()); gap > 0)
        shift(bar, size, gap);
}

void ZQScroller::shift(ZQScrollBar& bar, engine::Size mapSize, double distance)
{
    // Map, offset and bar change together here, and a border move that bypassed this would leave
    // them out of step. A diagonal move comes through once for each axis, and so calls
    // `onScrolled` twice.
    const Point delta = pointOn(bar.axis(), distance);
    map_.translate(delta);
    offset_ = offset_ + delta;
    bar.follow(mapSize, distance);
    onScrolled();
}

} // namespace zq
