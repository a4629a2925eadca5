/*
 * Holds the rectangle, transform and color arithmetic that scene nodes use for placement, bounds
 * and tinting. The functions keep no state and return new values.
 */
#include "engine/scene/Geometry.h"

#include <algorithm>

namespace qm {

Rect Rect::overlap(const Rect& other) const {
    const float left = std::max(x, other.x), bottom = std::max(y, other.y);
    // Clamping at 0 keeps disjoint rectangles from getting a negative size: spans 0 to 10 and 20
    // to 30 give x = 20, width 0.
    return {left, bottom, std::max(0.f, std::min(right(), other.right()) - left),
            std::max(0.f, std::min(top(), other.top()) - bottom)};
}

Rect Affine::apply(const Rect& rect) const {
    // The center maps to the center, and the absolute terms add up the extents whatever the signs:
    // a 4 by 2 rectangle turned by 90 degrees becomes 2 by 4.
    const Vec2 center = apply(rect.center());
    return Rect::around(center, {std::abs(a * rect.width) + std::abs(c * rect.height),
                                 std::abs(b * rect.width) + std::abs(d * rect.height)});
}

Affine Affine::operator*(const Affine& inner) const {
    const Vec2 origin = apply(Vec2{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Affine Affine::inverse() const {
    constexpr float kFarAway = -1e9f;
    const float det = a * d - b * c;
    // A node scaled to 0 ends up here. With all factors 0, each point maps to the same far spot,
    // and nothing is divided by 0.
    if (std::abs(det) < 1e-12f) return {0, 0, 0, 0, kFarAway, kFarAway};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Color Color::operator*(Color other) const {
    // Adding 127 rounds to nearest, so 255 leaves the other channel unchanged and 128 times 128
    // gives 64.
    const auto times = [](int first, int second) { return static_cast<std::uint8_t>((first * second + 127) / 255); };
    return {times(r, other.r), times(g, other.g), times(b, other.b), times(a, other.a)};
}

Color lerp(Color from, Color to, float progress) {
    const auto mix = [progress](float first, float second) {
        // An eased progress may overshoot: from 0 to 255 at 1.1 gives about 281, which has to be
        // clamped before the cast. The 0.5 makes the truncating cast round.
        return static_cast<std::uint8_t>(std::clamp(first + (second - first) * progress + 0.5f, 0.f, 255.f));
    };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

}  // namespace qm
