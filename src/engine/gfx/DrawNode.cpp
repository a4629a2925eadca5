#include "engine/gfx/DrawNode.h"

#include <algorithm>

#include "engine/gfx/Renderer.h"

namespace qm {
namespace {

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

Vec2 outwardNormal(Vec2 from, Vec2 to) {
    const Vec2 edge = to - from;
    return edge == Vec2{} ? edge : Vec2{edge.y, -edge.x} / edge.length();
}

/// Fills a counter-clockwise convex polygon whose edge fades out over one `pixel`.
void fillSmoothly(Renderer& renderer, const std::vector<Vec2>& corners, float pixel, const DrawState& state) {
    constexpr float kSharpestMitre = 0.25f;
    const int count = static_cast<int>(corners.size());
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    for (int i = 0; i < count; ++i) {
        const int next = (i + 1) % count;
        const Vec2 before = outwardNormal(corners[(i + count - 1) % count], corners[i]);
        const Vec2 after = outwardNormal(corners[i], corners[next]);
        const Vec2 mitre = (before + after) / std::max(1 + before.x * after.x + before.y * after.y, kSharpestMitre);
        vertices.push_back({corners[i] - mitre * (pixel / 2), {}, kWhite});
        vertices.push_back({corners[i] + mitre * (pixel / 2), {}, kWhite.withAlpha(0)});
        indices.insert(indices.end(), {2 * i, 2 * i + 1, 2 * next + 1, 2 * i, 2 * next + 1, 2 * next});
        if (i > 0 && next > 0) indices.insert(indices.end(), {0, 2 * i, 2 * next});
    }
    renderer.drawTriangles(nullptr, vertices, indices, state);
}

std::vector<Vec2> capsule(Vec2 from, Vec2 to, float radius, float pixel) {
    const int steps = static_cast<int>(std::clamp(3 * std::sqrt(radius / pixel), 4.f, 48.f));
    const float heading = std::atan2(to.y - from.y, to.x - from.x);
    // In a dot the two halves meet, and their ends would be doubled.
    const int lastStep = from.distanceTo(to) < pixel / 4 ? steps - 1 : steps;
    std::vector<Vec2> corners;
    for (const auto& [center, start] : {std::pair{to, heading - kPi / 2}, std::pair{from, heading + kPi / 2}}) {
        for (int step = 0; step <= lastStep; ++step) {
            const float angle = start + kPi * step / steps;
            corners.push_back(center + Vec2{std::cos(angle), std::sin(angle)} * radius);
        }
    }
    return corners;
}

Rect boundsOf(const std::vector<Vec2>& points, float margin) {
    const auto [left, right] = std::ranges::minmax(points, {}, &Vec2::x);
    const auto [bottom, top] = std::ranges::minmax(points, {}, &Vec2::y);
    return {left.x - margin, bottom.y - margin, right.x - left.x + 2 * margin, top.y - bottom.y + 2 * margin};
}

void stroke(Renderer& renderer, const std::vector<Vec2>& points, float radius, float pixel, const DrawState& state) {
    if (points.size() <= 2) {
        return fillSmoothly(renderer, capsule(points.front(), points.back(), radius, pixel), pixel, state);
    }
    const auto drawSolid = [&] {
        const DrawState solid{state.transform, state.color.withAlpha(255)};
        for (std::size_t i = 1; i < points.size(); ++i) {
            fillSmoothly(renderer, capsule(points[i - 1], points[i], radius, pixel), pixel, solid);
        }
    };
    if (state.color.a == 255) return drawSolid();
    renderer.drawFaded(state.transform.apply(boundsOf(points, radius + pixel)), state.color.a, drawSolid);
}

}  // namespace

void DrawNode::drawPolyline(std::vector<Vec2> points, float radius, Color color) {
    if (!points.empty() && radius > 0) _tShapes.push_back({std::move(points), radius, color});
}

void DrawNode::drawPolygon(std::vector<Vec2> corners, Color color) {
    float doubleArea = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) doubleArea += cross(corners[i], corners[(i + 1) % corners.size()]);
    if (doubleArea < 0) std::ranges::reverse(corners);
    if (doubleArea != 0) _tShapes.push_back({std::move(corners), 0, color, true});
}

void DrawNode::draw(Renderer& renderer, const DrawState& state) {
    const float pixelsPerUnit = renderer.getPixelsPerPoint() * scaleOf(state.transform);
    if (!(pixelsPerUnit > 0)) return;
    for (const Shape& shape : _tShapes) {
        const DrawState tinted{state.transform, state.color * shape.color};
        if (shape.filled) {
            fillSmoothly(renderer, shape.points, 1 / pixelsPerUnit, tinted);
        } else {
            stroke(renderer, shape.points, shape.radius, 1 / pixelsPerUnit, tinted);
        }
    }
}

}  // namespace qm
