/*
 * Checks that a seed fixes the sequence of draws and that whole numbers are spread evenly over a
 * range with both ends included. The seeds are constants, so a run always gives the same result.
 */
#include "engine/core/Random.h"

#include <gmock/gmock.h>

#include <map>

namespace {

using namespace testing;

TEST(Random, TheSameSeedGivesTheSameDraws)
{
    engine::Random first{7};
    engine::Random other{8};
    const double draw = first.uniform();
    EXPECT_NE(other.uniform(), draw);
    other.seed(7);
    EXPECT_EQ(other.uniform(), draw);
}

TEST(Random, WholeNumbersCoverTheirRangeEvenly)
{
    engine::Random random{1};
    std::map<int, int> counts;
    for (int draw = 0; draw < 30'000; ++draw)
        ++counts[random.integer(-1, 1)];
    const auto aThird = AllOf(Gt(9'700), Lt(10'300));
    EXPECT_THAT(counts, ElementsAre(Pair(-1, aThird), Pair(0, aThird), Pair(1, aThird)));
}

} // namespace
