/*
 * Keeps display objects only for the elements of a large map that lie near the screen. The
 * constructor turns the elements into slots, measures their common span and creates what is near;
 * after that, each `onMoving()` checks the slots again and calls the elements' own `create` and
 * `destroy` as needed.
 */
#include "zqlibrary/extras/ZQGroupManager.h"

#include "engine/display/Shapes.h"

#include <fmt/format.h>

#include <utility>

namespace zq {

using engine::Bounds;

namespace {

constexpr double kMargin = 100;

Bounds areaOf(const ZQGroupManager::Element& element)
{
    return Bounds::at({element.x, element.y}, {element.width, element.height});
}

} // namespace

ZQGroupManager::ZQGroupManager(const ZQScreenDimensions& screen, engine::System& system, Options options)
    : system_{system},
      nearScreen_{screen.screenLeft - kMargin, screen.screenTop - kMargin, screen.screenRight + kMargin,
                  screen.screenBottom + kMargin}
{
    for (auto& element : options.elements)
        slots_.push_back({std::move(element)});
    initialize();
    events().listen<engine::TouchEvent>(
        [this](const engine::TouchEvent& event) { return touch && touch(event); });
}

void ZQGroupManager::initialize()
{
    std::optional<Bounds> span;
    for (auto& slot : slots_) {
        const Bounds area = areaOf(slot.element);
        if (!span || area.left < span->left) {
            system_.print(span ? "false" : "true");
            system_.print(fmt::format("imgInfo.x {}", area.left));
        }
        span = span.value_or(area).united(area);
        refresh(slot);
    }

    span_ = span.value_or(Bounds{});
    if (!spanRect_) {
        auto& rect = add<engine::Rect>(span_, engine::kTransparent);
        rect.setVisible(false);
        spanRect_ = rect;
    }

    system_.print(
        fmt::format("xMax {} xMin {} yMax {} yMin {}", span_.right, span_.left, span_.bottom, span_.top));
    system_.print("_width _height");
    system_.print(fmt::format("{} {}", getWidth(), getHeight()));
}

bool ZQGroupManager::isOutOfScreen(const Element& element) const
{
    // Compared in content coordinates, so that the map's scroll and zoom count. With the screen's
    // right edge at 320 the limit is 420: a left edge at 420 is still near, one at 421 is out.
    const Bounds area = areaOf(element);
    const engine::Point topLeft = localToContent(area.topLeft());
    const engine::Point bottomRight = localToContent({area.right, area.bottom});
    return topLeft.x > nearScreen_.right || topLeft.y > nearScreen_.bottom ||
           bottomRight.x < nearScreen_.left || bottomRight.y < nearScreen_.top;
}

bool ZQGroupManager::onMoving()
{
    // Checked for each slot, because an element's `create` or `destroy` may remove the manager
    // during the loop.
    for (auto& slot : slots_)
        if (!isRemoved())
            refresh(slot);
    return true;
}

void ZQGroupManager::refresh(Slot& slot)
{
    const Element& element = slot.element;
    if (isOutOfScreen(element)) {
        // The slot is emptied before `destroy` runs. `destroy` is skipped if something else has
        // already removed the object.
        if (const auto object = std::exchange(slot.object, std::nullopt); object && *object)
            element.destroy(element, **object);
    } else if (!slot.object) {
        // Reached only with an empty slot: an object removed by others is not made again until its
        // element has left the screen area and come back.
        engine::DisplayObject& object = insert(element.create(element), {element.x, element.y});
        if (!element.isForeground)
            object.toBack();
        slot.object = object;
    }
}

} // namespace zq
