/*
 * Turns a double, even NaN or an infinity, into a number that can be stored or shown. Rounding or
 * truncation comes first, then the shared clamp, and the cast to `int` last.
 */
#include "zqlibrary/economy/Numbers.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace zq {

namespace {

template <typename Limit>
double clampToRangeOf(double value)
{
    using Limits = std::numeric_limits<Limit>;
    // NaN needs its own case: it would pass through the clamp unchanged, and casting it to `int`
    // is undefined.
    return std::isnan(value) ? 0 : std::clamp<double>(value, Limits::lowest(), Limits::max());
}

} // namespace

double keptFinite(double value)
{
    return clampToRangeOf<double>(value);
}

int nearestInt(double value)
{
    return static_cast<int>(clampToRangeOf<int>(std::round(value)));
}

int shownCount(double value)
{
    return static_cast<int>(clampToRangeOf<int>(std::trunc(value)));
}

nlohmann::json savedNumber(double value)
{
    // 40.0 gives 40, which is equal, so an integer is stored. 2.5 gives 3 and 3e9 gives
    // 2147483647; both differ from the value, which therefore stays a double.
    const int whole = nearestInt(value);
    return whole == value ? nlohmann::json(whole) : nlohmann::json(keptFinite(value));
}

} // namespace zq
