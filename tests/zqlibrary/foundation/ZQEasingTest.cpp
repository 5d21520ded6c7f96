#include "zqlibrary/foundation/ZQEasing.h"

#include <gtest/gtest.h>

#include <array>

namespace zq {
namespace {

TEST(ZQEasing, EveryCurveRunsFromZeroToOneThroughItsKnownValues)
{
    constexpr std::array times{0.2, 0.45, 0.8, 0.95};
    const std::pair<const char*, std::array<double, times.size()>> curves[] = {
        {"linear", {0.200000, 0.450000, 0.800000, 0.950000}},
        {"inQuad", {0.040000, 0.202500, 0.640000, 0.902500}},
        {"outQuad", {0.360000, 0.697500, 0.960000, 0.997500}},
        {"inOutQuad", {0.080000, 0.405000, 0.920000, 0.995000}},
        {"inCubic", {0.008000, 0.091125, 0.512000, 0.857375}},
        {"outCubic", {0.488000, 0.833625, 0.992000, 0.999875}},
        {"inOutCubic", {0.032000, 0.364500, 0.968000, 0.999500}},
        {"inQuart", {0.001600, 0.041006, 0.409600, 0.814506}},
        {"outQuart", {0.590400, 0.908494, 0.998400, 0.999994}},
        {"inOutQuart", {0.012800, 0.328050, 0.987200, 0.999950}},
        {"inQuint", {0.000320, 0.018453, 0.327680, 0.773781}},
        {"outQuint", {0.672320, 0.949672, 0.999680, 1.000000}},
        {"inOutQuint", {0.005120, 0.295245, 0.994880, 0.999995}},
        {"inExpo", {0.003906, 0.022097, 0.250000, 0.707107}},
        {"outExpo", {0.750000, 0.955806, 0.996094, 0.998619}},
        {"inOutExpo", {0.007812, 0.250000, 0.992188, 0.999023}},
        {"inSine", {0.048943, 0.239594, 0.690983, 0.921541}},
        {"outSine", {0.309017, 0.649448, 0.951057, 0.996917}},
        {"inOutSine", {0.095492, 0.421783, 0.904508, 0.993844}},
        {"inCirc", {0.020204, 0.106971, 0.400000, 0.687750}},
        {"outCirc", {0.600000, 0.835165, 0.979796, 0.998749}},
        {"inOutCirc", {0.041742, 0.282055, 0.958258, 0.997494}},
        {"inElastic", {-0.001953, 0.011049, -0.125000, 0.353553}},
        {"outElastic", {1.125000, 1.044194, 1.001953, 0.999309}},
        {"inOutElastic", {-0.003906, 0.043412, 1.003906, 0.999023}},
        {"inBack", {-0.046451, -0.098388, 0.294198, 0.780591}},
        {"outBack", {0.705802, 1.065253, 1.046451, 1.003916}},
        {"inOutBack", {-0.092556, 0.259406, 1.092556, 1.011177}},
        {"inBounce", {0.060000, 0.249844, 0.697500, 0.981094}},
        {"outBounce", {0.302500, 0.818906, 0.940000, 0.984531}},
        {"inOutBounce", {0.113750, 0.462188, 0.886250, 0.994062}},
        {"unknown", times},
    };
    for (const auto& [name, values] : curves) {
        SCOPED_TRACE(name);
        const auto curve = easing::named(name);
        EXPECT_NEAR(curve(0), 0, 1e-12);
        EXPECT_NEAR(curve(1), 1, 1e-12);
        for (std::size_t index = 0; index < times.size(); ++index)
            EXPECT_NEAR(curve(times[index]), values[index], 1e-6);
    }
}

} // namespace
} // namespace zq
