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

/// Whether the point lies within the area or on its edge.
bool isWithin(Vec2 point, PixelRect area) {
    return point.x >= area.x && point.x <= area.x + area.width && point.y >= area.y && point.y <= area.y + area.height;
}

/// Where the edge from a corner outside the area to one within it enters the area. It is worked out from the two in
/// that order, whichever way the edge runs, so that both triangles that share the edge get the same point.
DeviceVertex entering(const DeviceVertex& outside, const DeviceVertex& inside, PixelRect area) {
    float t = 0;
    const auto enter = [&](float from, float to, float low, float high) {
        if (from < low) t = std::max(t, (low - from) / (to - from));
        if (from > high) t = std::max(t, (high - from) / (to - from));
    };
    enter(outside.position.x, inside.position.x, area.x, area.x + area.width);
    enter(outside.position.y, inside.position.y, area.y, area.y + area.height);
    return interpolated(outside, inside, std::min(t, 1.f));
}

/// A convex polygon less its corners within the area: each run of them gives way to the points where the edges on
/// either side of it enter the area. What goes lies within the area, since all its corners do, and what stays is
/// convex.
Polygon trimmed(const Polygon& polygon, PixelRect area) {
    Polygon kept;
    const std::size_t count = polygon.size();
    for (std::size_t i = 0; i < count; ++i) {
        const DeviceVertex& corner = polygon[i];
        if (!isWithin(corner.position, area)) {
            kept.push_back(corner);
            continue;
        }
        const DeviceVertex& before = polygon[(i + count - 1) % count];
        const DeviceVertex& after = polygon[(i + 1) % count];
        if (!isWithin(before.position, area)) kept.push_back(entering(before, corner, area));
        if (!isWithin(after.position, area)) kept.push_back(entering(after, corner, area));
    }
    return kept;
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

void trimWithin(std::span<const DeviceVertex> vertices, std::span<const int> indices,
                const std::vector<PixelRect>& areas, std::vector<DeviceVertex>& trimmedVertices,
                std::vector<int>& trimmedIndices) {
    trimmedVertices.assign(vertices.begin(), vertices.end());
    trimmedIndices.clear();
    const auto touches = [&](std::size_t first) {
        return std::ranges::any_of(indices.subspan(first, 3), [&](int index) {
            return std::ranges::any_of(areas, [&](PixelRect area) { return isWithin(vertices[index].position, area); });
        });
    };
    Polygon polygon;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (!touches(i)) {
            trimmedIndices.insert(trimmedIndices.end(), indices.begin() + i, indices.begin() + i + 3);
            continue;
        }
        polygon = {vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]};
        for (const PixelRect area : areas) polygon = trimmed(polygon, area);
        addTriangles(polygon, trimmedVertices, trimmedIndices);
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
