#pragma once

#include <optional>
#include <string_view>

namespace qm {

enum class Ease {
    kLinear,
    kSineIn,
    kSineOut,
    kSineInOut,
    kQuadIn,
    kQuadOut,
    kQuadInOut,
    kCubicIn,
    kCubicOut,
    kCubicInOut,
    kQuintIn,
    kQuintOut,
    kQuintInOut,
    kBackIn,
    kBackOut,
    kBackInOut,
    kElasticIn,
    kElasticOut,
    kElasticInOut,  ///< The parameter is the period, 0.3 by default.
    kBounceOut,
    kRateIn,   ///< t to the power of the rate given as the parameter.
    kRateOut,  ///< t to the power of one over the rate.
    kRateInOut,
};

/// The curve at `t` from 0 to 1. Back and elastic curves leave that range on their way.
float applyEase(Ease ease, float t, float parameter = 0);

/// "linear", "sineOut", "backInOut" and so on, as resource files spell them.
std::optional<Ease> easeNamed(std::string_view name);

}  // namespace qm
