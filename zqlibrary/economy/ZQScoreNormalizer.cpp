/*
 * Rounds a score up to a bucket, and a play count down to a labelled one, by binary search in
 * ascending tables.
 */
#include "zqlibrary/economy/ZQScoreNormalizer.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <iterator>

namespace zq {

namespace {

constexpr std::array kScoreBuckets{1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  13,  14,  15,
                                   16,  17,  18,  19,  20,  25,  30,  35,  40,  45,  50,  60,  70,  80,  90,
                                   100, 120, 140, 160, 180, 200, 300, 400, 500, 600, 700, 800, 900, 1000};
constexpr std::array kPlayCountBuckets{20, 25, 30, 35, 40, 45, 50, 100};

} // namespace

double ZQScoreNormalizer::normalize(double score) const
{
    // The search is strict: at scale 10 a score of 200 becomes 20 and gives 25, so 250.
    const auto above = std::ranges::upper_bound(kScoreBuckets, score / scale_);
    return (above == kScoreBuckets.end() ? kScoreBuckets.back() : *above) * scale_;
}

std::string ZQScoreNormalizer::normalizePlayCount(double count)
{
    // For 27 it finds 30, and the bucket before gives "25+".
    const auto above = std::ranges::upper_bound(kPlayCountBuckets, count);
    return above == kPlayCountBuckets.begin() ? fmt::format("{}", count)
                                              : fmt::format("{}+", *std::prev(above));
}

} // namespace zq
