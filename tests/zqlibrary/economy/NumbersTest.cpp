/*
 * Checks that shownCount drops the fraction towards zero, so that -0.5 shows as 0, holds huge
 * counts at the limits of int, and shows 0 for not-a-number.
 */
#include "zqlibrary/economy/Numbers.h"

#include <gtest/gtest.h>

#include <limits>

namespace zq {
namespace {

TEST(Numbers, ACountShowsTheWholeThingsInIt)
{
    const struct {
        double count;
        int shown;
    } cases[]{
        {7, 7},
        {2.7, 2},
        {2.5, 2},
        {-0.5, 0},
        {1e300, 2147483647},
        {kLargestCount, 2147483647},
        {-1e300, std::numeric_limits<int>::min()},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& [count, shown] : cases)
        EXPECT_EQ(shownCount(count), shown) << count;
}

} // namespace
} // namespace zq
