#pragma once

#include "engine/core/Geometry.h"

#include <utility>

namespace zq {

/// The direction of a row or a column. With the functions below, one layout serves both.
enum class ZQAxis { horizontal, vertical };

/// Of two values, the one that belongs to the axis.
template <typename Value>
[[nodiscard]] constexpr Value along(ZQAxis axis, Value horizontal, Value vertical)
{
    return axis == ZQAxis::horizontal ? std::move(horizontal) : std::move(vertical);
}

[[nodiscard]] constexpr double along(ZQAxis axis, engine::Point point)
{
    return along(axis, point.x, point.y);
}

[[nodiscard]] constexpr double along(ZQAxis axis, engine::Size size)
{
    return along(axis, size.width, size.height);
}

/// The left or top edge.
[[nodiscard]] constexpr double startOf(ZQAxis axis, const engine::Bounds& area)
{
    return along(axis, area.left, area.top);
}

/// The right or bottom edge.
[[nodiscard]] constexpr double endOf(ZQAxis axis, const engine::Bounds& area)
{
    return along(axis, area.right, area.bottom);
}

[[nodiscard]] constexpr ZQAxis across(ZQAxis axis)
{
    return along(axis, ZQAxis::vertical, ZQAxis::horizontal);
}

/// The point that lies at this distance along the axis, and on it unless it is set `aside`.
[[nodiscard]] constexpr engine::Point pointOn(ZQAxis axis, double distance, double aside = 0)
{
    return along(axis, engine::Point{distance, aside}, engine::Point{aside, distance});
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
