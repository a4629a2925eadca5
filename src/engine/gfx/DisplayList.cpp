#include "engine/gfx/DisplayList.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <utility>

#include "engine/gfx/CutOut.h"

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

std::size_t hashOf(std::span<const DeviceVertex> vertices, std::span<const int> indices) {
    return hashOf(vertices) ^ hashOf(indices);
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

/// The share of an area from which a shape that hides all beneath it is worth cutting the area along its edges.
constexpr int kCoverShareDivisor = 5;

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

/// Fewer hidden pixels than this are not worth the triangles that cutting them out takes.
constexpr int kLeastWorthCutting = 4096;
/// On a software GPU a triangle costs about as much as this many textured pixels, with the work of cutting it, and
/// three times as many untextured ones: as measured on the money dialog over the result, the busiest frames of a first
/// level. A hole cuts each triangle of a shape into three or four, so it is worth cutting only where it hides more.
constexpr int kTexturedPixelsPerTriangle = 2400;
constexpr int kFillsPerTexture = 3;
constexpr int kTrianglesMadePerTriangle = 3;

bool isWorthCutting(int hidden, const BatchKey& key, std::size_t indices) {
    const int perTriangle = kTexturedPixelsPerTriangle * (key.texture ? 1 : kFillsPerTexture);
    return hidden >= kLeastWorthCutting &&
           hidden >= perTriangle * kTrianglesMadePerTriangle * static_cast<int>(indices / 3);
}

}  // namespace

std::int64_t pixelsWithin(const std::vector<PixelRect>& areas, PixelRect bounds) {
    std::int64_t pixels = 0;
    for (const PixelRect area : areas) pixels += sizeOf(overlapOf(area, bounds));
    return pixels;
}

void DisplayList::add(const BatchKey& key, Rect bounds, std::span<const DeviceVertex> vertices,
                      std::span<const int> indices, PixelRect hides) {
    _tShapes.push_back({key, bounds, hides, hashOf(vertices, indices), _tVertices.size(), vertices.size(),
                        _tIndices.size(), indices.size()});
    _tVertices.insert(_tVertices.end(), vertices.begin(), vertices.end());
    _tIndices.insert(_tIndices.end(), indices.begin(), indices.end());
}

void DisplayList::clear() {
    _tShapes.clear();
    _tVertices.clear();
    _tIndices.clear();
}

void DisplayList::darken(std::uint8_t kept) {
    const auto scaled = [kept](std::uint8_t channel) {
        return static_cast<std::uint8_t>((channel * kept + 127) / 255);
    };
    for (DeviceVertex& vertex : _tVertices) {
        vertex.color = {scaled(vertex.color.r), scaled(vertex.color.g), scaled(vertex.color.b), vertex.color.a};
    }
    for (Shape& shape : _tShapes) {
        shape.hash = hashOf(std::span<const DeviceVertex>(_tVertices).subspan(shape.firstVertex, shape.vertexCount),
                            std::span<const int>(_tIndices).subspan(shape.firstIndex, shape.indexCount));
    }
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

// A shape that replaces what lies below, as an opaque picture or fill does, leaves nothing of the shapes before it
// where it covers, however little of the area that is: so the area is cut along the edges of the large ones, and each
// part draws only from the last that covers it whole. The curtain's halves hide most of the board this way.
void DisplayList::queue(PixelRect area, BatchQueue& batches, bool clear) const {
    std::vector<std::pair<std::size_t, PixelRect>> covers;
    for (std::size_t i = 0; i < _tShapes.size(); ++i) {
        const PixelRect covered = overlapOf(coverOf(_tShapes[i]), area);
        if (sizeOf(covered) > 0 && sizeOf(covered) * kCoverShareDivisor >= sizeOf(area))
            covers.emplace_back(i, covered);
    }
    // Every part of the area shows from the last shape that covers all of it, or from a later one: so a fill of one
    // colour can be a clear.
    std::size_t cleared = _tShapes.size();
    const auto whole =
        std::ranges::find_if(covers.rbegin(), covers.rend(), [&](const auto& cover) { return cover.second == area; });
    if (clear && whole != covers.rend()) {
        if (const std::optional<Color> color = fillOf(_tShapes[whole->first])) {
            batches.clearTo(*color);
            cleared = whole->first;
        }
    }
    if (covers.empty()) return queueFrom(0, area, batches, cleared);

    std::vector<int> xs{area.x, area.x + area.width}, ys{area.y, area.y + area.height};
    for (const auto& [index, covered] : covers) {
        xs.insert(xs.end(), {covered.x, covered.x + covered.width});
        ys.insert(ys.end(), {covered.y, covered.y + covered.height});
    }
    for (std::vector<int>* edges : {&xs, &ys}) {
        std::ranges::sort(*edges);
        edges->erase(std::unique(edges->begin(), edges->end()), edges->end());
    }
    const auto firstShown = [&](PixelRect cell) {
        for (auto cover = covers.rbegin(); cover != covers.rend(); ++cover) {
            if (overlapOf(cover->second, cell) == cell) return cover->first;
        }
        return std::size_t{0};
    };
    // Cells side by side that show from the same shape are drawn as one.
    for (std::size_t row = 0; row + 1 < ys.size(); ++row) {
        std::size_t column = 0;
        while (column + 1 < xs.size()) {
            const PixelRect cell = between(xs[column], ys[row], xs[column + 1], ys[row + 1]);
            const std::size_t first = firstShown(cell);
            std::size_t end = column + 1;
            while (end + 1 < xs.size() && firstShown(between(xs[end], ys[row], xs[end + 1], ys[row + 1])) == first)
                ++end;
            queueFrom(first, between(xs[column], ys[row], xs[end], ys[row + 1]), batches, cleared);
            column = end;
        }
    }
}

void DisplayList::queueFrom(std::size_t first, PixelRect area, BatchQueue& batches, std::size_t cleared) const {
    std::vector<std::pair<std::size_t, PixelRect>> hiders;
    for (std::size_t i = first; i < _tShapes.size(); ++i) {
        const PixelRect hidden = overlapOf(_tShapes[i].hides, area);
        if (sizeOf(hidden) >= kLeastWorthCutting) hiders.emplace_back(i, hidden);
    }
    std::vector<PixelRect> holes, uncut;
    std::vector<std::pair<PixelRect, int>> overlaps;
    std::vector<DeviceVertex> keptVertices, shownVertices, cutVertices;
    std::vector<int> keptIndices, shownIndices, cutIndices;
    for (std::size_t i = first; i < _tShapes.size(); ++i) {
        if (i == cleared) continue;
        const Shape& shape = _tShapes[i];
        const PixelRect pixels = pixelsOf(shape.bounds);
        const PixelRect shown = overlapOf(pixels, area);
        if (sizeOf(shown) == 0) continue;
        std::span<const DeviceVertex> vertices = std::span(_tVertices).subspan(shape.firstVertex, shape.vertexCount);
        std::span<const int> indices = std::span(_tIndices).subspan(shape.firstIndex, shape.indexCount);
        overlaps.clear();
        bool hiddenWhole = false;
        for (const auto& [hider, hidden] : hiders) {
            if (hider <= i) continue;
            const int overlap = sizeOf(overlapOf(hidden, shown));
            hiddenWhole = hiddenWhole || overlap == sizeOf(shown);
            overlaps.emplace_back(hidden, overlap);
        }
        if (hiddenWhole) continue;
        // Cut to the area here rather than clipped on the device, so that the shapes of different areas, which never
        // overlap, share draw calls.
        if (shown != pixels) {
            keepWithin(vertices, indices, area, keptVertices, keptIndices);
            if (keptIndices.empty()) continue;
            vertices = keptVertices;
            indices = keptIndices;
        }
        holes.clear();
        uncut.clear();
        for (const auto& [hidden, overlap] : overlaps) {
            if (isWorthCutting(overlap, shape.key, indices.size())) {
                holes.push_back(hidden);
            } else if (overlap > 0) {
                uncut.push_back(hidden);
            }
        }
        // What is not worth cutting out still loses the corners of triangles that lie within it, which costs few.
        if (!uncut.empty()) {
            trimWithin(vertices, indices, uncut, shownVertices, shownIndices);
            if (shownIndices.empty()) continue;
            vertices = shownVertices;
            indices = shownIndices;
        }
        if (!holes.empty()) {
            cutOut(vertices, indices, holes, cutVertices, cutIndices);
            if (cutIndices.empty()) continue;
            vertices = cutVertices;
            indices = cutIndices;
        }
        batches.add(shape.key, shape.bounds.overlap({1.f * area.x, 1.f * area.y, 1.f * area.width, 1.f * area.height}),
                    vertices, indices);
    }
}

// An upright rectangle, as two triangles from its corners in turn, covers whole the pixels that lie within it.
PixelRect DisplayList::coverOf(const Shape& shape) const {
    constexpr std::array kQuad{0, 1, 2, 0, 2, 3};
    if (shape.key.composite != Composite::kReplace || shape.vertexCount != 4 || shape.indexCount != kQuad.size())
        return {};
    const auto indices = std::span(_tIndices).subspan(shape.firstIndex, shape.indexCount);
    if (!std::ranges::equal(indices, kQuad)) return {};
    const auto* v = &_tVertices[shape.firstVertex];
    if (v[0].position.y != v[1].position.y || v[1].position.x != v[2].position.x ||
        v[2].position.y != v[3].position.y || v[3].position.x != v[0].position.x)
        return {};
    const Rect& box = shape.bounds;
    return between(static_cast<int>(std::ceil(box.x)), static_cast<int>(std::ceil(box.y)),
                   static_cast<int>(std::floor(box.right())), static_cast<int>(std::floor(box.top())));
}

std::optional<Color> DisplayList::fillOf(const Shape& shape) const {
    if (shape.key.texture) return {};
    const auto vertices = std::span(_tVertices).subspan(shape.firstVertex, shape.vertexCount);
    const Color color = vertices.front().color;
    if (!std::ranges::all_of(vertices, [&](const DeviceVertex& vertex) { return vertex.color == color; })) return {};
    return color;
}

}  // namespace qm
