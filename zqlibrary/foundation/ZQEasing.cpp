/*
 * Computes easing curves over the fraction of a tween's time, from 0 to 1, and looks them up by
 * name. Most families define the "in" curve alone: reversed derives the "out" curve from it, and
 * inThenOut joins the two halves. Bounce goes the other way, with outBounce computed from a table
 * of parabolas and the others built on it.
 */
#include "zqlibrary/foundation/ZQEasing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace zq::easing {

using std::numbers::pi;

namespace {

struct NamedCurve {
    std::string_view name;
    engine::Easing curve;
};

// clang-format off
constexpr auto kCurves = std::to_array<NamedCurve>({
    {"linear", linear},
    {"inQuad", inQuad}, {"outQuad", outQuad}, {"inOutQuad", inOutQuad},
    {"inCubic", inCubic}, {"outCubic", outCubic}, {"inOutCubic", inOutCubic},
    {"inQuart", inQuart}, {"outQuart", outQuart}, {"inOutQuart", inOutQuart},
    {"inQuint", inQuint}, {"outQuint", outQuint}, {"inOutQuint", inOutQuint},
    {"inExpo", inExpo}, {"outExpo", outExpo}, {"inOutExpo", inOutExpo},
    {"inSine", inSine}, {"outSine", outSine}, {"inOutSine", inOutSine},
    {"inCirc", inCirc}, {"outCirc", outCirc}, {"inOutCirc", inOutCirc},
    {"inElastic", inElastic}, {"outElastic", outElastic}, {"inOutElastic", inOutElastic},
    {"inBack", inBack}, {"outBack", outBack}, {"inOutBack", inOutBack},
    {"inBounce", inBounce}, {"outBounce", outBounce}, {"inOutBounce", inOutBounce},
});
// clang-format on

/// A parabola of the bounce: until when it holds, when it peaks, and the curve's value there.
struct Hop {
    double end;
    double peak;
    double value;
};

constexpr double kBounceLength = 2.75;
// Neighbouring parabolas meet at 1: at time 2 the second gives 0.75 + 0.5 * 0.5 and the third
// 0.9375 + 0.25 * 0.25. Changing one number alone would make the curve jump.
constexpr std::array<Hop, 4> kHops{
    {{1, 0, 0}, {2, 1.5, 0.75}, {2.5, 2.25, 0.9375}, {kBounceLength, 2.625, 0.984375}}};

constexpr double kPeriod = 0.3;
constexpr double kOvershoot = 1.70158;

/// An "out" curve is its "in" curve played backwards, and the other way round.
double reversed(engine::Easing curve, double u)
{
    return 1 - curve(1 - u);
}

/// The "in" curve for the first half, and its reverse for the second.
double inThenOut(engine::Easing in, double u)
{
    // With inQuad, 0.25 gives 0.25 / 2 = 0.125 and 0.75 gives 1 - 0.25 / 2 = 0.875; both halves
    // meet at 0.5.
    return u < 0.5 ? in(2 * u) / 2 : 1 - in(2 - 2 * u) / 2;
}

double elastic(double u, double period)
{
    // The cosine is 1 at the end, so the curve arrives exactly at 1. Before that it swings below
    // zero: with a period of 0.3, u = 0.85 gives about -0.354.
    return inExpo(u) * std::cos((u - 1) * 2 * pi / period);
}

double back(double u, double overshoot)
{
    // Negative until u reaches overshoot / (overshoot + 1), about 0.63 for 1.70158, then climbs to
    // 1.
    return u * u * ((overshoot + 1) * u - overshoot);
}

} // namespace

engine::Easing named(std::string_view name)
{
    // The match is exact, including case.
    const auto found = std::ranges::find(kCurves, name, &NamedCurve::name);
    return found == kCurves.end() ? linear : found->curve;
}

// clang-format off
double linear(double u) { return u; }

double inQuad(double u) { return u * u; }
double outQuad(double u) { return reversed(inQuad, u); }
double inOutQuad(double u) { return inThenOut(inQuad, u); }

double inCubic(double u) { return u * u * u; }
double outCubic(double u) { return reversed(inCubic, u); }
double inOutCubic(double u) { return inThenOut(inCubic, u); }

double inQuart(double u) { return std::pow(u, 4); }
double outQuart(double u) { return reversed(inQuart, u); }
double inOutQuart(double u) { return inThenOut(inQuart, u); }

double inQuint(double u) { return std::pow(u, 5); }
double outQuint(double u) { return reversed(inQuint, u); }
double inOutQuint(double u) { return inThenOut(inQuint, u); }

// Without the special case the curve would start at 2 to the power -10, about 0.001, instead of 0.
double inExpo(double u) { return u == 0 ? 0 : std::exp2(10 * (u - 1)); }
double outExpo(double u) { return reversed(inExpo, u); }
double inOutExpo(double u) { return inThenOut(inExpo, u); }

double inSine(double u) { return 1 - std::cos(u * pi / 2); }
double outSine(double u) { return reversed(inSine, u); }
double inOutSine(double u) { return inThenOut(inSine, u); }

// Beyond 1 the root would be of a negative number and give NaN.
double inCirc(double u) { return 1 - std::sqrt(1 - u * u); }
double outCirc(double u) { return reversed(inCirc, u); }
double inOutCirc(double u) { return inThenOut(inCirc, u); }

double inElastic(double u) { return elastic(u, kPeriod); }
double outElastic(double u) { return reversed(inElastic, u); }
// Each half runs at double speed, and the period is lengthened to 0.45 for it.
double inOutElastic(double u) { return inThenOut([](double s) { return elastic(s, 1.5 * kPeriod); }, u); }

double inBack(double u) { return back(u, kOvershoot); }
double outBack(double u) { return reversed(inBack, u); }
double inOutBack(double u) { return inThenOut([](double s) { return back(s, 1.525 * kOvershoot); }, u); }

double inBounce(double u) { return reversed(outBounce, u); }
double inOutBounce(double u) { return inThenOut(inBounce, u); }
// clang-format on

double outBounce(double u)
{
    // Stretches u to the table's scale: 0.5 becomes 1.375, which falls in the second hop and gives
    // 0.75 + 0.125 * 0.125 = 0.765625.
    const double time = u * kBounceLength;
    for (const auto& hop : kHops)
        if (time < hop.end)
            return hop.value + (time - hop.peak) * (time - hop.peak);
    // Reached at u = 1, where time equals the last hop's end.
    return 1;
}

} // namespace zq::easing
