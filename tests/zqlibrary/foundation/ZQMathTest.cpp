#include "zqlibrary/foundation/ZQMath.h"

#include <gtest/gtest.h>

#include <map>

namespace zq {
namespace {

constexpr int kSamples = 4000;

TEST(ZQMath, NormalRandomIsANarrowBellInTheMiddleOfItsRange)
{
    engine::Random random{1};
    double squares = 0;
    for (int sample = 0; sample < kSamples; ++sample)
        squares += std::pow(normalRandom(random, 100, 1100) - 600, 2);
    EXPECT_NEAR(std::sqrt(squares / kSamples), 1000 / std::sqrt(12.0 * 25), 2);
    EXPECT_EQ(normalRandom(random, 5, 5), 5);
}

TEST(ZQMath, DrawsInProportionToTheWeights)
{
    engine::Random random{1};
    const ZQWeightedNumber entries[] = {{10, 1}, {20, 2}, {30, 1}};
    std::map<double, double> shares;
    for (int sample = 0; sample < kSamples; ++sample)
        shares[drawNumberFromDistribution(random, entries).value()] += 1.0 / kSamples;
    for (const auto& [number, freq] : entries)
        EXPECT_NEAR(shares[number], freq / 4.0, 0.03);
    EXPECT_FALSE(drawNumberFromDistribution(random, {}));
}

TEST(ZQMath, ATriangleHoldsOnlyWhatIsStrictlyInside)
{
    EXPECT_TRUE(pPointInTriangle({1, 1}, {0, 0}, {4, 0}, {0, 4}));
    EXPECT_TRUE(pPointInTriangle({1, 1}, {0, 0}, {0, 4}, {4, 0}));
    for (const auto outside : {engine::Point{0, 0}, {2, 2}, {2, 0}, {3, 3}, {-1, 1}})
        EXPECT_FALSE(pPointInTriangle(outside, {0, 0}, {4, 0}, {0, 4}));
    EXPECT_FALSE(pPointInTriangle({1, 1}, {0, 0}, {2, 2}, {4, 4}));
}

TEST(ZQMath, DistancesStopAtTheEndsOfASegment)
{
    EXPECT_EQ(closestPointOnLineU({15, 3}, {0, 0}, {10, 0}), 1.5);
    EXPECT_EQ(distanceToLineSegment({4, 3}, {0, 0}, {10, 0}), 3);
    EXPECT_EQ(distanceToLineSegment({14, 3}, {0, 0}, {10, 0}), 5);
    EXPECT_EQ(distanceToLineSegment({4, 3}, {0, 0}, {0, 0}), 5);
    EXPECT_EQ(distanceToBox({6, 5}, {0, 0}, {10, 0}, {0, 10}, {10, 10}), 4);
}

} // namespace
} // namespace zq
