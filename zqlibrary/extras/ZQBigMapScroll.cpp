/*
 * Wraps a map in a scroller whose moves the module's callbacks can refuse. The base scroller asks
 * through the `allows...` overrides, while a zoom or a new centre is only reported afterwards,
 * through the same `onMoving`. The callbacks belong to the module, so adding another map replaces
 * them for the earlier scrollers too.
 */
#include "zqlibrary/extras/ZQBigMapScroll.h"

#include "engine/Engine.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace zq {

using engine::Bounds;
using engine::DisplayObject;
using engine::Group;
using engine::Point;
using engine::Size;

namespace {

constexpr engine::Color kBarColor{175, 175, 175};
constexpr double kBarAlpha = 0.75;

/// The point nearest to `center` around which a `box` lies inside an `area` that starts at (0, 0).
Point keptInside(Point center, Size box, Size area)
{
    // With a box 100 wide in an area 300 wide, a centre of 20 becomes 50 and one of 280 becomes
    // 250. The upper limit is applied last and so wins if the area is smaller than the box: an
    // area of 60 always gives 10, which aligns the far edges.
    const auto limited = [&](ZQAxis axis) {
        const double half = along(axis, box) / 2;
        return std::min(std::max(along(axis, center), half), along(axis, area) - half);
    };
    return {limited(ZQAxis::horizontal), limited(ZQAxis::vertical)};
}

void printBounds(engine::System& system, const Bounds& bounds)
{
    system.print("Map Scroll");
    system.print(fmt::format("xMin: {}", bounds.left));
    system.print(fmt::format("yMin: {}", bounds.top));
    system.print(fmt::format("xMax: {}", bounds.right));
    system.print(fmt::format("yMax: {}", bounds.bottom));
}

} // namespace

ZQBigMapScroll::Callbacks ZQBigMapScroll::Callbacks::of(ZQGroupManager& map)
{
    // Held weakly, because the callbacks can outlive the manager. Once it is gone they answer
    // true, so that they do not block the scroller.
    const engine::Weak manager{map};
    return {
        .onStartMoving = [manager] { return !manager || manager->onStartMoving(); },
        .onMoving = [manager](Point) { return !manager || manager->onMoving(); },
        .onStopMoving = [manager] { return !manager || manager->onStopMoving(); },
    };
}

ZQBigMapScroll::Scroller& ZQBigMapScroll::addMapScrolling(Group& map, const Options& options)
{
    // The map must already have a parent, which is noted before `takeOut` hands the map over to
    // the scroller.
    Group* parent = map.parent();
    auto scroller = addMapScrolling(Scroller::takeOut(map), options);
    return parent->insert(std::move(scroller));
}

std::unique_ptr<ZQBigMapScroll::Scroller> ZQBigMapScroll::addMapScrolling(std::unique_ptr<Group> map,
                                                                          const Options& options)
{
    auto scroller = std::make_unique<Scroller>(*this, std::move(map), options);
    callbacks_ = options.callbacks;
    // `callbacks()` returns the stored set only while this map exists; after that every move is
    // allowed.
    latestMap_ = scroller->map();
    lastDelta_ = {};
    printBounds(engine_.system, latestMap_->contentBounds());
    return scroller;
}

ZQBigMapScroll::Scroller::Scroller(ZQBigMapScroll& module, std::unique_ptr<Group> map, const Options& options)
    : ZQScroller{module.engine_,
                 module.shared_,
                 std::move(map),
                 {options.scrollBorders, options.bars, options.mask, options.maxScale}},
      module_{module},
      screenCorner_{module.engine_.screen.visible().topLeft()}
{
    for (const auto& bar : bars()) {
        if (bar.isDrawn()) {
            bar.background().setFillColor(kBarColor);
            bar.background().setAlpha(kBarAlpha);
        }
    }
    enableBarControl();
}

void ZQBigMapScroll::Scroller::cleanMapScrolling()
{
    // `onTouch` steers only while there is a hit area, so removing it is what ends panning and
    // pinching.
    if (hitArea())
        hitArea()->removeSelf();
    halt();
}

Point ZQBigMapScroll::Scroller::setNewCenterPoint(Point point)
{
    const Size window = scrollBorders().size();
    const Bounds content = map().contentBounds();
    point = keptInside(point, window, content.size());
    // If the map's left edge is at -100 and the point at 400, the point now appears at 300. In a
    // window 320 wide at the screen's left edge the centre is 160, so the map moves by 160 - 300 =
    // -140.
    map().translate(Bounds::at(screenCorner_, window).center() - (content.topLeft() + point));
    reportMove();
    return point;
}

void ZQBigMapScroll::Scroller::onZoomed()
{
    // A group manager learns in this way of what the zoom has brought into view.
    reportMove();
}

void ZQBigMapScroll::Scroller::reportMove()
{
    if (const auto onMoving = module_.callbacks().onMoving; onMoving && !isRemoved())
        onMoving(module_.lastDelta_);
}

DisplayObject& ZQBigMapScroll::Scroller::insertObjectAt(std::unique_ptr<DisplayObject> object, Point position,
                                                        Point offset)
{
    const Size extent = mapExtent();
    // Measured before it is inserted, the object has its size in the map's units whatever the zoom.
    const Size size = object ? object->contentBounds().size() : Size{};
    DisplayObject& inserted = map().insert(std::move(object));
    inserted.setReferencePoint(engine::ReferencePoint::center);
    inserted.setPosition(screenCorner_ + keptInside(position, size, extent) + offset);
    return inserted;
}

Size ZQBigMapScroll::Scroller::mapExtent() const
{
    // A group manager creates its elements only near the screen, so it is asked for its size
    // instead of being measured. Another map without bounds counts as empty.
    if (const auto* manager = dynamic_cast<const ZQGroupManager*>(&map()))
        return {manager->getWidth(), manager->getHeight()};
    return map().localBounds().value_or(Bounds{}).size();
}

void ZQBigMapScroll::Scroller::setBarsVisible(bool visible)
{
    for (const auto& part : barGroup().children())
        part->setVisible(visible);
}

bool ZQBigMapScroll::Scroller::onTouch(const engine::TouchEvent& touch)
{
    map().events().offer(touch);
    // Looked up only after the map's listeners have run, since one of them may have called
    // `cleanMapScrolling`.
    if (hitArea())
        steer(touch);
    return false;
}

bool ZQBigMapScroll::Scroller::allowsMove(Point delta)
{
    // Noted even if the move is then refused, and passed on by the next `reportMove`.
    module_.lastDelta_ = delta;
    const auto onMoving = module_.callbacks().onMoving;
    return !onMoving || onMoving(delta);
}

bool ZQBigMapScroll::Scroller::allowsFlingStart()
{
    const auto onStartMoving = module_.callbacks().onStartMoving;
    return !onStartMoving || onStartMoving();
}

bool ZQBigMapScroll::Scroller::allowsFlingStop()
{
    const auto onStopMoving = module_.callbacks().onStopMoving;
    return !onStopMoving || onStopMoving();
}

} // namespace zq
