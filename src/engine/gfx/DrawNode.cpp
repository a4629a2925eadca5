#include "engine/gfx/DrawNode.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "engine/gfx/Renderer.h"

namespace qm {
namespace {

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

Vec2 outwardNormal(Vec2 from, Vec2 to) {
    const Vec2 edge = to - from;
    return edge == Vec2{} ? edge : Vec2{edge.y, -edge.x} / edge.length();
}

/// Fills a counter-clockwise polygon whose edge fades out over one `pixel`: a convex one by a fan from its first
/// corner, any other by the triangles of `inside`, three corners each.
DrawNode::Mesh fillSmoothly(const std::vector<Vec2>& corners, float pixel, std::span<const int> inside = {}) {
    constexpr float kSharpestMitre = 0.25f;
    const int count = static_cast<int>(corners.size());
    DrawNode::Mesh mesh;
    auto& [vertices, indices] = mesh;
    for (int i = 0; i < count; ++i) {
        const int next = (i + 1) % count;
        const Vec2 before = outwardNormal(corners[(i + count - 1) % count], corners[i]);
        const Vec2 after = outwardNormal(corners[i], corners[next]);
        const Vec2 mitre = (before + after) / std::max(1 + before.x * after.x + before.y * after.y, kSharpestMitre);
        vertices.push_back({corners[i] - mitre * (pixel / 2), {}, kWhite});
        vertices.push_back({corners[i] + mitre * (pixel / 2), {}, kWhite.withAlpha(0)});
        indices.insert(indices.end(), {2 * i, 2 * i + 1, 2 * next + 1, 2 * i, 2 * next + 1, 2 * next});
        if (inside.empty() && i > 0 && next > 0) indices.insert(indices.end(), {0, 2 * i, 2 * next});
    }
    for (const int corner : inside) indices.push_back(2 * corner);
    return mesh;
}

int capSteps(float radius, float pixel) {
    return static_cast<int>(std::clamp(3 * std::sqrt(radius / pixel), 4.f, 48.f));
}

/// The outline of a stroke with round ends through points that bend smoothly (see bendsSmoothly); of two, a capsule.
/// It runs around the last end, back along the left side, around the first end and forward along the right side.
std::vector<Vec2> outline(std::span<const Vec2> points, float radius, float pixel) {
    const int steps = capSteps(radius, pixel);
    const Vec2 from = points.front(), to = points.back();
    const auto headingOf = [](Vec2 a, Vec2 b) { return std::atan2(b.y - a.y, b.x - a.x); };
    // In a dot the two halves meet, and their ends would be doubled.
    const int lastStep = points.size() == 2 && from.distanceTo(to) < pixel / 4 ? steps - 1 : steps;
    std::vector<Vec2> corners;
    const auto cap = [&](Vec2 center, float start) {
        for (int step = 0; step <= lastStep; ++step) {
            const float angle = start + kPi * step / steps;
            corners.push_back(center + Vec2{std::cos(angle), std::sin(angle)} * radius);
        }
    };
    // Where two segments meet, the side keeps the radius from both.
    const auto side = [&](std::size_t joint, float sign) {
        const Vec2 before = outwardNormal(points[joint], points[joint - 1]);
        const Vec2 after = outwardNormal(points[joint + 1], points[joint]);
        return points[joint] + (before + after) * (sign * radius / (1 + before.x * after.x + before.y * after.y));
    };
    cap(to, headingOf(points.end()[-2], to) - kPi / 2);
    for (std::size_t joint = points.size() - 2; joint > 0; --joint) corners.push_back(side(joint, 1));
    cap(from, headingOf(from, points[1]) + kPi / 2);
    for (std::size_t joint = 1; joint + 1 < points.size(); ++joint) corners.push_back(side(joint, -1));
    return corners;
}

/// The triangles within the outline of so many segments: a fan in each end, and a band along the segments.
std::vector<int> insideOutline(int segments, float radius, float pixel) {
    const int steps = capSteps(radius, pixel);
    const int count = 2 * (steps + segments);
    const auto left = [&](int point) { return steps + segments - point; };
    const auto right = [&](int point) { return (2 * steps + segments + point) % count; };
    std::vector<int> inside;
    for (const int end : {0, steps + segments}) {
        for (int step = 1; step < steps; ++step) inside.insert(inside.end(), {end, end + step, end + step + 1});
    }
    for (int point = 0; point < segments; ++point) {
        inside.insert(inside.end(), {right(point), right(point + 1), left(point + 1)});
        inside.insert(inside.end(), {right(point), left(point + 1), left(point)});
    }
    return inside;
}

/// Whether a stroke may bend at `at` without a round join: its outer side then strays from the round one by less than a
/// hundredth of the radius. Where the bend is tighter than the stroke is wide, the inner side folds back under what the
/// inside of the outline covers, which is drawn last. A segment of no length has no direction, and bends sharply.
bool bendsSmoothly(Vec2 before, Vec2 at, Vec2 after) {
    // The cosine of half the largest turn, 15 degrees.
    constexpr float kLeastHalfTurnCosine = 0.9914f;
    const Vec2 in = at - before, out = after - at;
    return (in / in.length() + out / out.length()).length() / 2 >= kLeastHalfTurnCosine;
}

Rect boundsOf(const std::vector<Vec2>& points, float margin) {
    const auto [left, right] = std::ranges::minmax(points, {}, &Vec2::x);
    const auto [bottom, top] = std::ranges::minmax(points, {}, &Vec2::y);
    return {left.x - margin, bottom.y - margin, right.x - left.x + 2 * margin, top.y - bottom.y + 2 * margin};
}

std::vector<DrawNode::Mesh> strokeThrough(const std::vector<Vec2>& points, float radius, float pixel) {
    if (points.size() <= 2) {
        const std::array ends{points.front(), points.back()};
        return {fillSmoothly(outline(ends, radius, pixel), pixel)};
    }
    // Each run of segments that bend smoothly is one outline rather than a capsule a segment, which would give a curve
    // five times the triangles: on a software driver, its most costly drawing.
    std::vector<DrawNode::Mesh> meshes;
    for (std::size_t first = 0, last = 1; last < points.size(); first = last++) {
        while (last + 1 < points.size() && bendsSmoothly(points[last - 1], points[last], points[last + 1])) ++last;
        const auto run = std::span(points).subspan(first, last - first + 1);
        const auto segments = static_cast<int>(run.size()) - 1;
        const std::vector<int> inside = segments > 1 ? insideOutline(segments, radius, pixel) : std::vector<int>{};
        meshes.push_back(fillSmoothly(outline(run, radius, pixel), pixel, inside));
    }
    return meshes;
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
    const float pixel = 1 / pixelsPerUnit;
    if (std::exchange(_nMeshPixel, pixel) != pixel) _tMeshes.clear();
    for (std::size_t i = _tMeshes.size(); i < _tShapes.size(); ++i) {
        const Shape& shape = _tShapes[i];
        _tMeshes.push_back(shape.filled ? std::vector{fillSmoothly(shape.points, pixel)}
                                        : strokeThrough(shape.points, shape.radius, pixel));
    }
    for (std::size_t i = 0; i < _tShapes.size(); ++i) {
        const Shape& shape = _tShapes[i];
        const DrawState tinted{state.transform, state.color * shape.color};
        const auto drawMeshes = [&](const DrawState& how) {
            for (const Mesh& mesh : _tMeshes[i]) renderer.drawTriangles(nullptr, mesh.vertices, mesh.indices, how);
        };
        if (shape.filled || shape.points.size() <= 2 || tinted.color.a == 255) {
            drawMeshes(tinted);
            continue;
        }
        const Rect bounds = state.transform.apply(boundsOf(shape.points, shape.radius + pixel));
        renderer.drawFaded(bounds, tinted.color.a, [&] { drawMeshes({state.transform, tinted.color.withAlpha(255)}); });
    }
}

}  // namespace qm
