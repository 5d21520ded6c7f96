/*
 * Wraps maps in scrollers and decides which finger steers the map, when the bars fade and how a
 * second finger starts a pinch. Touches arrive in `onTouch`; with pass-through on,
 * `onOverlayTouch` hears them before the map's objects and passes those of a pinch to the hit
 * area. `onScrolled` brings the bars back and starts the timer that leads to `fadeOut`.
 */
#include "zqlibrary/extras/ZQMapScroll.h"

#include "engine/Engine.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace zq {

using engine::DisplayObject;
using engine::Group;
using engine::Milliseconds;
using engine::TouchEvent;
using namespace std::chrono_literals;

namespace {

constexpr Milliseconds kFadeDelay = 500ms;
constexpr Milliseconds kFadeOutTime = 500ms;
constexpr Milliseconds kFadeInTime = 150ms;
constexpr double kEdgeBand = 5;

bool isAtEdge(const engine::Bounds& area, engine::Point point)
{
    // The smallest of the four distances decides, and a point outside the area has a negative one,
    // so it counts as well. In an area from 0 to 300, x = 296 is 4 from the right edge and lies in
    // the band whatever y is.
    return std::min({point.x - area.left, area.right - point.x, point.y - area.top, area.bottom - point.y}) <=
           kEdgeBand;
}

/// The map and those of its objects that a touch reaches, in the order in which they hear it.
std::vector<engine::Weak<DisplayObject>> objectsAt(engine::Point position, const Group& map,
                                                   engine::Stage& stage)
{
    std::vector<DisplayObject*> objects;
    for (DisplayObject* shape : stage.shapesAt(position)) {
        std::vector<DisplayObject*> way{shape};
        // Climbs through the parents until it meets the map, or null if the shape belongs to
        // something else, in which case none of the way is taken.
        while (way.back() && way.back() != &map)
            way.push_back(way.back()->parent());
        for (DisplayObject* object : way)
            if (way.back() == &map && std::ranges::find(objects, object) == objects.end())
                objects.push_back(object);
    }
    // Weak references, because an object that hears the cancel may remove a later one in the list.
    return {objects.begin(), objects.end()};
}

} // namespace

ZQMapScroll::Scroller& ZQMapScroll::addMapScrolling(Group& map, const Options& options)
{
    // Read before the map changes hands, since the scroller has to go where the map was. A map
    // without a parent belongs in the other overload.
    Group* parent = map.parent();
    auto scroller = addMapScrolling(Scroller::takeOut(map), options);
    return parent->insert(std::move(scroller));
}

std::unique_ptr<ZQMapScroll::Scroller> ZQMapScroll::addMapScrolling(std::unique_ptr<Group> map,
                                                                    const Options& options)
{
    return std::make_unique<Scroller>(*this, std::move(map), options);
}

ZQMapScroll::Scroller::Scroller(ZQMapScroll& module, std::unique_ptr<Group> map, const Options& options)
    : ZQScroller{module.engine_,
                 module.shared_,
                 std::move(map),
                 {options.scrollBorders, options.bars, options.mask, options.maxScale}},
      stage_{module.engine_.stage},
      transition_{module.transition_},
      timers_{module.timer_},
      fadeEnabled_{options.bars.fade},
      overlayFingers_{stage_}
{
    // Drawn backgrounds start hidden and pictures start visible.
    for (const auto& bar : bars())
        bar.background().setVisible(!bar.isDrawn());
    if (options.passThrough)
        addTouchLayer().events().listen<TouchEvent>(
            [this](const TouchEvent& touch) { return onOverlayTouch(touch); });
}

bool ZQMapScroll::Scroller::onTouch(const TouchEvent& touch)
{
    // While pinching is off, the first of two fingers to move gives the map up to the other.
    if (touch.phase == TouchEvent::Phase::moved && numTouches() >= 2 && !zoomIsOn())
        drop(touch);
    else if (touch.phase == TouchEvent::Phase::began || fingers().tracks(touch))
        steer(touch);
    return true;
}

void ZQMapScroll::Scroller::onRemoved()
{
    ZQScroller::onRemoved();
    // The fade timer's callback holds `this`, so it must not fire once the scroller has gone.
    timers_.stopAllTimers();
}

// The bars.

void ZQMapScroll::Scroller::setBarsVisible(bool visible)
{
    for (const auto& bar : bars()) {
        bar.slider().setVisible(visible);
        // With `shouldShow_` off it is the other way round: `showBars` leaves the backgrounds
        // alone and `hideBars` hides them.
        if (visible == shouldShow_)
            bar.background().setVisible(visible);
    }
}

void ZQMapScroll::Scroller::onScrolled()
{
    if (!fadeEnabled_)
        return;
    ZQTransition::cancelAnimation(fadeTransition_);
    // A fade-in that has been started is kept, so steady scrolling does not begin it anew at each
    // step. `fadeOut` clears the handle, which permits the next one.
    if (!unfadeTransition_)
        unfadeTransition_ = transition_.animateTo(barGroup(), {.alpha = 1}, {.time = kFadeInTime});
    // After a lone scroll the bars are gone in 1000 ms: 500 of waiting and 500 of fading.
    timers_.startTimer("fadeTimer", kFadeDelay, [this] { fadeOut(); });
}

void ZQMapScroll::Scroller::fadeOut()
{
    if (const auto unfade = std::exchange(unfadeTransition_, std::nullopt))
        ZQTransition::cancelAnimation(*unfade);
    fadeTransition_ = transition_.animateTo(barGroup(), {.alpha = 0}, {.time = kFadeOutTime});
}

// The pass-through overlay. It lies above the map's objects, and so sees every finger before them.

bool ZQMapScroll::Scroller::onOverlayTouch(const TouchEvent& touch)
{
    const bool began = touch.phase == TouchEvent::Phase::began;
    if (began)
        overlayFingers_.add(touch);

    const auto down = overlayFingers_.down();
    if (touch.isOver() || down.size() < 2) {
        // A finger is forgotten when its touch is over, or when it moves into the edge band while
        // fewer than two are down.
        if (!began && (touch.isOver() || isAtEdge(scrollBorders(), touch.position)))
            overlayFingers_.remove(touch);
        return false;
    }

    // The scroller holds no finger yet, so the one at the front of the list is handed over before
    // the new finger is offered below.
    if (began && mapControl() && numTouches() == 0)
        takeFromMapObjects(down.front());
    if (hitArea())
        hitArea()->events().offer(touch);
    return true;
}

/// Turns a finger that rests on objects of the map into the first of a pinch. They will not hear
/// its end, so they are told that it is cancelled.
void ZQMapScroll::Scroller::takeFromMapObjects(const TouchEvent& touch)
{
    // Looked up where the finger began, because the objects there are the ones that may have heard
    // its start.
    const auto touched = objectsAt(touch.start, map(), stage_);
    steer(touch);

    TouchEvent cancelled = touch;
    cancelled.phase = TouchEvent::Phase::cancelled;
    for (const auto& object : touched) {
        cancelled.target = object.get();
        // Stops at the first object that consumes the cancel, and skips those that have been
        // removed meanwhile.
        if (object && object->events().offer(cancelled))
            return;
    }
}

} // namespace zq
