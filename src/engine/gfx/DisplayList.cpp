#include "engine/gfx/DisplayList.h"

#include <algorithm>
#include <string_view>

namespace qm {
namespace {

/// Each area repeats the draw calls of whatever shows in it.
constexpr std::size_t kMaxAreas = 4;
/// How many shapes in a row may have gone before the rest count as changed too. It bounds the cost of comparing.
constexpr std::ptrdiff_t kLookAhead = 128;

template <class T>
std::size_t hashOf(std::span<const T> items) {
    return std::hash<std::string_view>()({reinterpret_cast<const char*>(items.data()), items.size_bytes()});
}

PixelRect between(int left, int top, int right, int bottom) {
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

PixelRect pixelsOf(Rect rect) {
    return between(static_cast<int>(std::floor(rect.x)), static_cast<int>(std::floor(rect.y)),
                   static_cast<int>(std::ceil(rect.right())), static_cast<int>(std::ceil(rect.top())));
}

PixelRect overlapOf(PixelRect a, PixelRect b) {
    return between(std::max(a.x, b.x), std::max(a.y, b.y), std::min(a.x + a.width, b.x + b.width),
                   std::min(a.y + a.height, b.y + b.height));
}

PixelRect unionOf(PixelRect a, PixelRect b) {
    return between(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x + a.width, b.x + b.width),
                   std::max(a.y + a.height, b.y + b.height));
}

int sizeOf(PixelRect rect) { return rect.width * rect.height; }

/// An area swallows those that it overlaps, and when there are too many, the one that enlarges it least.
void addArea(std::vector<PixelRect>& areas, PixelRect added) {
    auto other = std::ranges::find_if(areas, [&](PixelRect area) { return sizeOf(overlapOf(area, added)) > 0; });
    if (other == areas.end()) {
        if (areas.size() < kMaxAreas) return areas.push_back(added);
        other = std::ranges::min_element(areas, {},
                                         [&](PixelRect area) { return sizeOf(unionOf(area, added)) - sizeOf(area); });
    }
    const PixelRect both = unionOf(*other, added);
    areas.erase(other);
    addArea(areas, both);
}

}  // namespace

void DisplayList::add(const BatchKey& key, Rect bounds, std::span<const DeviceVertex> vertices,
                      std::span<const int> indices) {
    _tShapes.push_back({key, bounds, hashOf(vertices) ^ hashOf(indices), _tVertices.size(), vertices.size(),
                        _tIndices.size(), indices.size()});
    _tVertices.insert(_tVertices.end(), vertices.begin(), vertices.end());
    _tIndices.insert(_tIndices.end(), indices.begin(), indices.end());
}

void DisplayList::clear() {
    _tShapes.clear();
    _tVertices.clear();
    _tIndices.clear();
}

// Shapes are matched in their order, so one that only moved above or below another counts as changed too.
std::vector<PixelRect> DisplayList::changesSince(const DisplayList& before) const {
    std::vector<PixelRect> areas;
    auto old = before._tShapes.begin();
    const auto oldEnd = before._tShapes.end();
    for (const Shape& shape : _tShapes) {
        const auto limit = old + std::min(kLookAhead, oldEnd - old);
        const auto same = std::find_if(
            old, limit, [&](const Shape& other) { return other.hash == shape.hash && other.key == shape.key; });
        if (same == limit) {
            addArea(areas, pixelsOf(shape.bounds));
            continue;
        }
        for (; old != same; ++old) addArea(areas, pixelsOf(old->bounds));
        ++old;
    }
    for (; old != oldEnd; ++old) addArea(areas, pixelsOf(old->bounds));
    return areas;
}

void DisplayList::queue(PixelRect area, BatchQueue& batches) const {
    for (const Shape& shape : _tShapes) {
        if (sizeOf(overlapOf(pixelsOf(shape.bounds), area)) == 0) continue;
        batches.add({shape.key.texture, shape.key.composite, overlapOf(shape.key.clip, area)}, shape.bounds,
                    std::span(_tVertices).subspan(shape.firstVertex, shape.vertexCount),
                    std::span(_tIndices).subspan(shape.firstIndex, shape.indexCount));
    }
}

}  // namespace qm
