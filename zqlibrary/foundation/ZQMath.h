#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Random.h"

#include <optional>
#include <span>

namespace zq {

/// The mean of `draws` uniform draws from [minimum, maximum): bell-shaped around the middle.
[[nodiscard]] double normalRandom(engine::Random& random, double minimum, double maximum, int draws = 25);

struct ZQWeightedNumber {
    double number = 0;
    int freq = 1;
};

/// One entry's number, with a chance in proportion to its `freq`. Without entries nothing is drawn.
[[nodiscard]] std::optional<double> drawNumberFromDistribution(engine::Random& random,
                                                               std::span<const ZQWeightedNumber> entries);

/// Whether `p` lies strictly inside the triangle.
[[nodiscard]] bool pPointInTriangle(engine::Point p, engine::Point a, engine::Point b, engine::Point c);
/// Where `p` projects on the line through `a` and `b`: 0 at `a` and 1 at `b`. When they coincide, 0.
[[nodiscard]] double closestPointOnLineU(engine::Point p, engine::Point a, engine::Point b);
[[nodiscard]] engine::Point closestPointOnLineSegment(engine::Point p, engine::Point a, engine::Point b);
[[nodiscard]] double distanceToLineSegment(engine::Point p, engine::Point a, engine::Point b);
/// The distance to the nearest of the sides a-b, c-d, a-c and b-d.
[[nodiscard]] double distanceToBox(engine::Point p, engine::Point a, engine::Point b, engine::Point c,
                                   engine::Point d);

} // namespace zq
