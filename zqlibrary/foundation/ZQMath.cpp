/*
 * Random draws and plane geometry without state of their own. The distance functions build on each
 * other: a point is projected on a line, the projection is held to the segment, and the box takes
 * the least of four segment distances.
 */
#include "zqlibrary/foundation/ZQMath.h"

#include <algorithm>

namespace zq {

using engine::Point;

namespace {

double dot(Point a, Point b)
{
    return a.x * b.x + a.y * b.y;
}

/// Positive on one side of the line from `a` to `b`, negative on the other, and 0 on it.
double sideOf(Point p, Point a, Point b)
{
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

} // namespace

double normalRandom(engine::Random& random, double minimum, double maximum, int draws)
{
    double sum = 0;
    for (int draw = 0; draw < draws; ++draw)
        sum += random.uniform();
    return minimum + (maximum - minimum) * sum / std::max(draws, 1);
}

std::optional<double> drawNumberFromDistribution(engine::Random& random,
                                                 std::span<const ZQWeightedNumber> entries)
{
    int total = 0;
    for (const auto& entry : entries)
        total += entry.freq;

    // With weights 1 and 3, a draw of 1 picks the first entry and 2 to 4 the second. When all
    // weights are 0, the 1 is never used up and nothing is returned.
    int remaining = total > 0 ? random.integer(total) : 1;
    for (const auto& entry : entries) {
        remaining -= entry.freq;
        if (remaining <= 0)
            return entry.number;
    }
    return std::nullopt;
}

bool pPointInTriangle(Point p, Point a, Point b, Point c)
{
    // No division, so that rounding cannot move a point on an edge inside.
    const auto [least, most] = std::minmax({sideOf(p, a, b), sideOf(p, b, c), sideOf(p, c, a)});
    // Corners may run either way round, hence the two tests. A point on an edge has a 0 among its
    // three values and fails both.
    return least > 0 || most < 0;
}

double closestPointOnLineU(Point p, Point a, Point b)
{
    return a == b ? 0 : dot(p - a, b - a) / dot(b - a, b - a);
}

Point closestPointOnLineSegment(Point p, Point a, Point b)
{
    // With a (0, 0), b (10, 0) and p (15, 3), the projection 1.5 is clamped to 1, which gives b.
    return a + (b - a) * std::clamp(closestPointOnLineU(p, a, b), 0.0, 1.0);
}

double distanceToLineSegment(Point p, Point a, Point b)
{
    return engine::distance(p, closestPointOnLineSegment(p, a, b));
}

// The corners go row by row, not around the box: a and d are opposite, as are b and c.
double distanceToBox(Point p, Point a, Point b, Point c, Point d)
{
    return std::min({distanceToLineSegment(p, a, b), distanceToLineSegment(p, c, d),
                     distanceToLineSegment(p, a, c), distanceToLineSegment(p, b, d)});
}

} // namespace zq
