#pragma once

#include "engine/core/Color.h"

namespace zq {

// The colours of the copies that set a text off from its ground. Each is strong where it contrasts
// with the text, and faint otherwise.

[[nodiscard]] constexpr bool isBright(engine::Color color)
{
    return color.red + color.green + color.blue > 3 * 127;
}

[[nodiscard]] constexpr engine::Color highlightOf(engine::Color text)
{
    return isBright(text) ? engine::Color{255, 255, 255, 20} : engine::Color{255, 255, 255, 140};
}

[[nodiscard]] constexpr engine::Color shadowOf(engine::Color text)
{
    return isBright(text) ? engine::Color{0, 0, 0, 128} : engine::Color{0, 0, 0, 20};
}

} // namespace zq
