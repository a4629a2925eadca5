/*
 * Draws part of a sprite's frame as a fan of triangles around its centre. Points are worked out in
 * a unit square, then scaled to the content size and mapped into the frame's texture.
 */
#include "engine/gfx/ProgressTimer.h"

#include <algorithm>

#include "engine/gfx/Renderer.h"

namespace qm {
namespace {

/// Where a ray from the centre of the unit square, clockwise from straight up, leaves it.
Vec2 edgePointAt(float degrees) {
    const Vec2 ray{std::sin(toRadians(degrees)), std::cos(toRadians(degrees))};
    // Scales the ray until its longer component is 0.5: 45 degrees gives the corner {1, 1}, 90 the
    // middle of the right side.
    return Vec2{0.5f, 0.5f} + ray * (0.5f / std::max(std::abs(ray.x), std::abs(ray.y)));
}

}  // namespace

// NaN fails the comparison and becomes 0.
void ProgressTimer::setPercentage(float percentage) { _fPercentage = percentage > 0 ? std::min(percentage, 100.f) : 0; }

void ProgressTimer::draw(Renderer& renderer, const DrawState& state) {
    const SpriteFrame& frame = getSpriteFrame();
    if (!frame || _fPercentage == 0) return;

    std::vector<Vertex> fan;
    const auto addPoint = [&](Vec2 point) {
        fan.push_back({{point.x * getContentSize().width, point.y * getContentSize().height}, frame.uvAt(point)});
    };
    const float sweep = _fPercentage * 3.6f, direction = _bReverse ? -1 : 1;
    addPoint({0.5f, 0.5f});
    addPoint(edgePointAt(0));
    // Without the corners passed, triangles would cut across them. 30 percent sweeps 108 degrees
    // and passes only the corner at 45: four points, two triangles.
    for (float corner = 45; corner < sweep; corner += 90) addPoint(edgePointAt(corner * direction));
    addPoint(edgePointAt(sweep * direction));

    std::vector<int> indices;
    for (int i = 2; i < static_cast<int>(fan.size()); ++i) indices.insert(indices.end(), {0, i - 1, i});
    renderer.drawTriangles(frame.texture.get(), fan, indices, flipped(state),
                           isAdditive() ? Blend::kAdditive : Blend::kNormal);
}

}  // namespace qm
