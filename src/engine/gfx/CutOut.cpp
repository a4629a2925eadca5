#include "engine/gfx/CutOut.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace qm {
namespace {

using Polygon = std::vector<DeviceVertex>;

float along(const DeviceVertex& vertex, bool vertical) { return vertical ? vertex.position.y : vertex.position.x; }

DeviceVertex interpolated(const DeviceVertex& a, const DeviceVertex& b, float t) {
    const auto channel = [t](std::uint8_t from, std::uint8_t to) {
        return static_cast<std::uint8_t>(std::lround(from + t * (to - from)));
    };
    return {a.position + (b.position - a.position) * t,
            {channel(a.color.r, b.color.r), channel(a.color.g, b.color.g), channel(a.color.b, b.color.b),
             channel(a.color.a, b.color.a)},
            a.uv + (b.uv - a.uv) * t};
}

/// The part of a convex polygon on one side of an upright or level line, whose attributes the rasterizer interpolates
/// across it just as across the whole.
Polygon sideOf(const Polygon& polygon, bool vertical, float line, bool below) {
    Polygon side;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const DeviceVertex& a = polygon[i];
        const DeviceVertex& b = polygon[(i + 1) % polygon.size()];
        const float da = along(a, vertical) - line, db = along(b, vertical) - line;
        const bool aIn = below ? da <= 0 : da >= 0, bIn = below ? db <= 0 : db >= 0;
        if (aIn) side.push_back(a);
        // Worked out from the edge's ends in one order whichever way it runs, so that the two triangles on either side
        // of it get the same point, and no pixel centre on it falls between them.
        const bool forward = std::pair(a.position.x, a.position.y) < std::pair(b.position.x, b.position.y);
        if (aIn != bIn)
            side.push_back(forward ? interpolated(a, b, da / (da - db)) : interpolated(b, a, db / (db - da)));
    }
    return side;
}

/// Up to four convex parts: above the hole, below it, and left and right of it in between.
void addOutside(const Polygon& polygon, PixelRect hole, std::vector<Polygon>& parts) {
    const float left = hole.x, right = hole.x + hole.width, top = hole.y, bottom = hole.y + hole.height;
    const Polygon band = sideOf(sideOf(polygon, true, top, false), true, bottom, true);
    for (Polygon part : {sideOf(polygon, true, top, true), sideOf(polygon, true, bottom, false),
                         sideOf(band, false, left, true), sideOf(band, false, right, false)}) {
        if (part.size() >= 3) parts.push_back(std::move(part));
    }
}

float areaOf(const Polygon& polygon) {
    float twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i].position, b = polygon[(i + 1) % polygon.size()].position;
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) / 2;
}

void addTriangles(const Polygon& part, std::vector<DeviceVertex>& vertices, std::vector<int>& indices) {
    constexpr float kLeastArea = 1e-3f;
    if (part.size() < 3 || areaOf(part) < kLeastArea) return;
    const auto first = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), part.begin(), part.end());
    for (int corner = 2; corner < std::ssize(part); ++corner)
        indices.insert(indices.end(), {first, first + corner - 1, first + corner});
}

}  // namespace

void dropWithin(std::span<const DeviceVertex> vertices, std::span<const int> indices,
                const std::vector<PixelRect>& areas, std::vector<int>& keptIndices) {
    keptIndices.clear();
    const auto within = [&](PixelRect area, std::size_t first) {
        return std::all_of(indices.begin() + first, indices.begin() + first + 3, [&](int index) {
            const Vec2 point = vertices[index].position;
            return point.x >= area.x && point.x <= area.x + area.width && point.y >= area.y &&
                   point.y <= area.y + area.height;
        });
    };
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (std::ranges::none_of(areas, [&](PixelRect area) { return within(area, i); }))
            keptIndices.insert(keptIndices.end(), indices.begin() + i, indices.begin() + i + 3);
    }
}

void keepWithin(std::span<const DeviceVertex> vertices, std::span<const int> indices, PixelRect area,
                std::vector<DeviceVertex>& keptVertices, std::vector<int>& keptIndices) {
    keptVertices.clear();
    keptIndices.clear();
    const float left = area.x, right = area.x + area.width, top = area.y, bottom = area.y + area.height;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Polygon triangle{vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]};
        // A point where an edge crosses a line lies on an edge that crosses it, which every triangle that shares the
        // edge cuts at that same point.
        addTriangles(sideOf(sideOf(sideOf(sideOf(triangle, false, left, false), false, right, true), true, top, false),
                            true, bottom, true),
                     keptVertices, keptIndices);
    }
}

void cutOut(std::span<const DeviceVertex> vertices, std::span<const int> indices, const std::vector<PixelRect>& holes,
            std::vector<DeviceVertex>& cutVertices, std::vector<int>& cutIndices) {
    cutVertices.clear();
    cutIndices.clear();
    std::vector<Polygon> parts, next;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        parts.assign(1, {vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]});
        // Every triangle is cut along the same lines, even one that the hole misses, so that where two of them share
        // an edge, both have its points.
        for (const PixelRect hole : holes) {
            next.clear();
            for (const Polygon& part : parts) addOutside(part, hole, next);
            std::swap(parts, next);
        }
        for (const Polygon& part : parts) addTriangles(part, cutVertices, cutIndices);
    }
}

}  // namespace qm
