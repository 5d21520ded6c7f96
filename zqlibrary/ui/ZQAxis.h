#pragma once

#include "engine/core/Geometry.h"

namespace zq {

/// The direction of a row or a column. With the functions below, one layout serves both.
enum class ZQAxis { horizontal, vertical };

/// Of two values, the one that belongs to the axis.
template <typename Value>
[[nodiscard]] constexpr Value along(ZQAxis axis, Value horizontal, Value vertical)
{
    return axis == ZQAxis::horizontal ? horizontal : vertical;
}

[[nodiscard]] constexpr double along(ZQAxis axis, engine::Point point)
{
    return along(axis, point.x, point.y);
}

[[nodiscard]] constexpr double along(ZQAxis axis, engine::Size size)
{
    return along(axis, size.width, size.height);
}

[[nodiscard]] constexpr ZQAxis across(ZQAxis axis)
{
    return along(axis, ZQAxis::vertical, ZQAxis::horizontal);
}

/// The point that lies on the axis at this distance from the origin.
[[nodiscard]] constexpr engine::Point pointOn(ZQAxis axis, double distance)
{
    return along(axis, engine::Point{distance, 0}, engine::Point{0, distance});
}

/// The size with another extent along the axis.
[[nodiscard]] constexpr engine::Size withLength(ZQAxis axis, engine::Size size, double length)
{
    return along(axis, engine::Size{length, size.height}, engine::Size{size.width, length});
}

/// Of a direction in which only the signs count: -1, 0 or 1 on each axis.
[[nodiscard]] constexpr engine::Point signsOf(engine::Point direction)
{
    const auto sign = [](double value) { return static_cast<double>((value > 0) - (value < 0)); };
    return {sign(direction.x), sign(direction.y)};
}

} // namespace zq
