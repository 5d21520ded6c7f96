#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {

/// A position or an offset. X grows to the right and y downwards.
struct Point {
    double x = 0;
    double y = 0;

    friend constexpr bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator-(Point a) { return {-a.x, -a.y}; }
    friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Point operator/(Point a, double divisor) { return {a.x / divisor, a.y / divisor}; }
};

[[nodiscard]] inline double distance(Point a, Point b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

struct Size {
    double width = 0;
    double height = 0;

    friend constexpr bool operator==(Size, Size) = default;
    friend constexpr Size operator*(Size a, double factor) { return {a.width * factor, a.height * factor}; }
};

/// An upright rectangle. Its edges count as inside.
struct Bounds {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    [[nodiscard]] static constexpr Bounds at(Point topLeft, Size size)
    {
        return {topLeft.x, topLeft.y, topLeft.x + size.width, topLeft.y + size.height};
    }
    [[nodiscard]] static constexpr Bounds around(Point center, Size size)
    {
        return at(center - Point{size.width, size.height} / 2, size);
    }

    [[nodiscard]] constexpr double width() const { return right - left; }
    [[nodiscard]] constexpr double height() const { return bottom - top; }
    [[nodiscard]] constexpr Size size() const { return {width(), height()}; }
    [[nodiscard]] constexpr Point topLeft() const { return {left, top}; }
    [[nodiscard]] constexpr Point center() const { return {(left + right) / 2, (top + bottom) / 2}; }
    [[nodiscard]] constexpr bool isEmpty() const { return right <= left || bottom <= top; }
    [[nodiscard]] constexpr bool contains(Point point) const
    {
        return point.x >= left && point.x <= right && point.y >= top && point.y <= bottom;
    }
    [[nodiscard]] constexpr Bounds grown(double margin) const
    {
        return {left - margin, top - margin, right + margin, bottom + margin};
    }
    [[nodiscard]] constexpr Bounds united(const Bounds& other) const
    {
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
    /// The common part, which is empty when there is none.
    [[nodiscard]] constexpr Bounds intersected(const Bounds& other) const
    {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }

    friend constexpr bool operator==(const Bounds&, const Bounds&) = default;
};

/// An affine map from one coordinate space to another: (x, y) becomes x·xAxis + y·yAxis + origin.
struct Transform {
    Point xAxis{1, 0};
    Point yAxis{0, 1};
    Point origin;

    /// Scales and then turns (in degrees, clockwise) about `pivot`, and puts the pivot at `position`.
    [[nodiscard]] static Transform place(Point position, Point scale, double rotation = 0, Point pivot = {});

    [[nodiscard]] constexpr Point apply(Point point) const { return turn(point) + origin; }
    /// The smallest upright rectangle around the mapped corners.
    [[nodiscard]] Bounds apply(const Bounds& bounds) const;
    /// Nothing for a map that flattens the plane, as a scale of 0 does.
    [[nodiscard]] std::optional<Transform> inverse() const;

    /// First `inner`, then `outer`.
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner)
    {
        return {outer.turn(inner.xAxis), outer.turn(inner.yAxis), outer.apply(inner.origin)};
    }

private:
    [[nodiscard]] constexpr Point turn(Point offset) const { return xAxis * offset.x + yAxis * offset.y; }
};

} // namespace engine
