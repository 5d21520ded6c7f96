#pragma once

#include "engine/widgets/ScrollView.h"

#include <algorithm>

namespace kelvane {

/// The part of a scroll view's window that its mask leaves open down the middle, in the view's own
/// coordinates. What lies wholly inside it is seen; what reaches past it is faded or cut.
[[nodiscard]] inline engine::Bounds openPartOf(const engine::ScrollView& view)
{
    const engine::Bounds window = view.localBounds().value_or(engine::Bounds{});
    const double middle = window.center().x;
    double top = window.bottom;
    double bottom = window.top;
    for (double y = window.top + 0.5; y < window.bottom; ++y) {
        if (view.maskIsOpenAt({middle, y})) {
            top = std::min(top, y - 0.5);
            bottom = y + 0.5;
        }
    }
    return {window.left, top, window.right, std::max(top, bottom)};
}

} // namespace kelvane
