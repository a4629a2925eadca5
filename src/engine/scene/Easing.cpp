/*
 * Turns linear animation progress into curved progress, and looks a curve up by its name. Both
 * jobs lean on the numeric order of `Ease`: the lookup casts a table index to it, and applyEase
 * picks a family by comparing values. Within a family the out and in-out shapes are derived from
 * the in curve.
 */
#include "engine/scene/Easing.h"

#include <cmath>
#include <iterator>

#include "engine/scene/Geometry.h"

namespace qm {
namespace {

// Indexed by the value of `Ease`, so both lists must change together: "bounceOut" at index 19 is
// kBounceOut.
constexpr std::string_view kNames[] = {"linear",       "sineIn",    "sineOut",  "sineInOut",  "quadIn",    "quadOut",
                                       "quadInOut",    "cubicIn",   "cubicOut", "cubicInOut", "quintIn",   "quintOut",
                                       "quintInOut",   "backIn",    "backOut",  "backInOut",  "elasticIn", "elasticOut",
                                       "elasticInOut", "bounceOut", "rateIn",   "rateOut",    "rateInOut"};

// Negative until t is about 0.63, which gives the pull back: at 0.5 it is about -0.088.
float backIn(float t) {
    constexpr float kOvershoot = 1.70158f;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// At t = 0 the exponential is still 2^-10, so the start is pinned to 0. At t = 1 the sine is that
// of -pi/2, which gives 1 for any period.
float elasticIn(float t, float period) {
    return t <= 0 ? 0 : -std::exp2(10 * (t - 1)) * std::sin((t - 1 - period / 4) * 2 * kPi / period);
}

// Each later arc is raised by its floor so that neighbours meet at 1: at t = 1 / 2.75 the first
// gives 1, and the second 0.25 + 0.75.
float bounceOut(float t) {
    const auto arc = [t](float middle, float floor) { return 7.5625f * (t - middle) * (t - middle) + floor; };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
    return arc(2.625f / 2.75f, 0.984375f);
}

/// The families come as in, out and in-out; the last two are the first, mirrored.
template <class Curve>
float inFamily(Ease ease, Ease first, float t, Curve in) {
    switch (static_cast<int>(ease) - static_cast<int>(first)) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace

float applyEase(Ease ease, float t, float parameter) {
    // Returned unclamped: a t outside 0 to 1 comes back as it is.
    if (t <= 0 || t >= 1 || ease == Ease::kLinear) return t;
    const auto power = [](float exponent) { return [exponent](float x) { return std::pow(x, exponent); }; };
    const float rate = parameter > 0 ? parameter : 1;
    const float period = parameter > 0 ? parameter : 0.3f;

    // Not the mirror of kRateIn, so it must leave before inFamily: at rate 2, t = 0.25 gives 0.5,
    // where the mirror would give 0.4375.
    if (ease == Ease::kRateOut) return std::pow(t, 1 / rate);
    // From here the tests go from the highest family down; a lower one placed earlier would catch
    // the higher ones too.
    if (ease >= Ease::kRateIn) return inFamily(ease, Ease::kRateIn, t, power(rate));
    if (ease == Ease::kBounceOut) return bounceOut(t);
    if (ease >= Ease::kElasticIn)
        return inFamily(ease, Ease::kElasticIn, t, [=](float x) { return elasticIn(x, period); });
    if (ease >= Ease::kBackIn) return inFamily(ease, Ease::kBackIn, t, backIn);
    if (ease >= Ease::kQuintIn) return inFamily(ease, Ease::kQuintIn, t, power(5));
    if (ease >= Ease::kCubicIn) return inFamily(ease, Ease::kCubicIn, t, power(3));
    if (ease >= Ease::kQuadIn) return inFamily(ease, Ease::kQuadIn, t, power(2));
    return inFamily(ease, Ease::kSineIn, t, [](float x) { return 1 - std::cos(x * kPi / 2); });
}

std::optional<Ease> easeNamed(std::string_view name) {
    for (std::size_t index = 0; index < std::size(kNames); ++index) {
        if (kNames[index] == name) return static_cast<Ease>(index);
    }
    return std::nullopt;
}

}  // namespace qm
