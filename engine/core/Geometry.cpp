/*
 * Builds, applies and inverts transforms made of two axis vectors and an origin.
 */
#include "engine/core/Geometry.h"

#include <numbers>

namespace engine {

Transform Transform::place(Point position, Point scale, double rotation, Point pivot)
{
    Transform result{{scale.x, 0}, {0, scale.y}};
    if (rotation != 0) {
        const double radians = rotation * std::numbers::pi / 180;
        const double sine = std::sin(radians);
        const double cosine = std::cos(radians);
        // At scale 1, a turn of 90 degrees gives the axes (0, 1) and (-1, 0), apart from rounding.
        result = {Point{cosine, sine} * scale.x, Point{-sine, cosine} * scale.y};
    }
    // This origin makes `pivot` land on `position`.
    result.origin = position - result.turn(pivot);
    return result;
}

Bounds Transform::apply(const Bounds& bounds) const
{
    // Under rotation any corner can become an extreme, so all four are needed.
    const auto corner = [this](double x, double y) { return Bounds::at(apply(Point{x, y}), {}); };
    return corner(bounds.left, bounds.top)
        .united(corner(bounds.right, bounds.top))
        .united(corner(bounds.right, bounds.bottom))
        .united(corner(bounds.left, bounds.bottom));
}

std::optional<Transform> Transform::inverse() const
{
    const double determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    // A scale of 0 on either axis ends here. Scales of 2 and 4 give 8, and inverse scales of 4 / 8
    // and 2 / 8.
    if (determinant == 0)
        return std::nullopt;
    Transform result{Point{yAxis.y, -xAxis.y} / determinant, Point{-yAxis.x, xAxis.x} / determinant};
    result.origin = -result.turn(origin);
    return result;
}

} // namespace engine
