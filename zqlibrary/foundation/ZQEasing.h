#pragma once

#include "engine/runtime/TweenTracks.h"

#include <string_view>

/// Easing curves for the library's tweens and the engine's alike. Each maps the fraction `u` of a
/// tween's time to the fraction of its way: `{.transition = easing::outQuad}`.
namespace zq::easing {

/// The curve of this name, such as "outQuad". Any other name gives `linear`.
[[nodiscard]] engine::Easing named(std::string_view name);

double linear(double u);
double inQuad(double u);
double outQuad(double u);
double inOutQuad(double u);
double inCubic(double u);
double outCubic(double u);
double inOutCubic(double u);
double inQuart(double u);
double outQuart(double u);
double inOutQuart(double u);
double inQuint(double u);
double outQuint(double u);
double inOutQuint(double u);
double inExpo(double u);
double outExpo(double u);
double inOutExpo(double u);
double inSine(double u);
double outSine(double u);
double inOutSine(double u);
double inCirc(double u);
double outCirc(double u);
double inOutCirc(double u);
double inElastic(double u);
double outElastic(double u);
double inOutElastic(double u);
double inBack(double u);
double outBack(double u);
double inOutBack(double u);
double inBounce(double u);
double outBounce(double u);
double inOutBounce(double u);

} // namespace zq::easing
