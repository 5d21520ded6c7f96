#pragma once

#include "engine/core/Geometry.h"
#include "engine/runtime/Screen.h"

namespace zq {

/// The visible screen in content units, letterbox margins included. Fixed at launch, and cheap to copy.
struct ZQScreenDimensions {
    explicit ZQScreenDimensions(const engine::Screen& screen);

    double centerX;
    double centerY;
    /// The top left corner: 0, or negative by the width of a margin.
    double screenX;
    double screenY;
    double screenWidth;
    double screenHeight;
    double screenLeft;
    double screenRight;
    double screenTop;
    double screenBottom;

    [[nodiscard]] engine::Point center() const { return {centerX, centerY}; }
    [[nodiscard]] engine::Size size() const { return {screenWidth, screenHeight}; }
    [[nodiscard]] engine::Bounds bounds() const { return {screenLeft, screenTop, screenRight, screenBottom}; }
};

} // namespace zq
