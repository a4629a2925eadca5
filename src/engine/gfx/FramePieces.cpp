#include "engine/gfx/FramePieces.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/gfx/Bitmap.h"

namespace qm {
namespace {

/// The fan has so many slices along each side of the frame.
constexpr int kSlicesPerSide = 32;
constexpr int kSlices = 4 * kSlicesPerSide;
/// A slice reaches out in steps of this share of the way to the frame's edge, so that neighbours more often match.
constexpr float kReachStep = 1 / 32.f;
/// How many columns that show side by side count as one.
constexpr int kRunColumns = 8;
/// The share of the frame that the pieces must leave out, or the opaque band must hold, for cutting to be worth it.
constexpr float kWorthShare = 0.25f;

/// From top to bottom.
using Rows = std::pair<float, float>;

/// The longest run of bands across whose whole width filtering reads nothing but opaque pixels.
std::optional<Rows> opaqueRowsOf(const Ink& ink, PixelRect area) {
    const int end = area.y + area.height;
    const auto hides = [&](int band) {
        for (int x = area.x; x < area.x + area.width; ++x) {
            if (!ink.hides(band, x)) return false;
        }
        return true;
    };
    std::pair<int, int> longest;
    const int first = area.y / Ink::kRows, last = (end + Ink::kRows - 1) / Ink::kRows;
    for (int start = first, band = first; band <= last; ++band) {
        if (band < last && hides(band)) continue;
        if (band - start > longest.second - longest.first) longest = {start, band};
        start = band + 1;
    }
    const Rows rows{std::max(longest.first * Ink::kRows, area.y), std::min(longest.second * Ink::kRows, end)};
    if (rows.second - rows.first < kWorthShare * area.height) return std::nullopt;
    return rows;
}

void addQuad(Mesh& mesh, Rect rect) {
    const auto first = static_cast<int>(mesh.corners.size());
    mesh.corners.insert(mesh.corners.end(),
                        {{rect.x, rect.y}, {rect.right(), rect.y}, {rect.right(), rect.top()}, {rect.x, rect.top()}});
    mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

/// The band, and what lies above and below it, each across the whole width, so that they meet corner to corner.
FramePieces withBand(PixelRect area, Rows band) {
    FramePieces pieces;
    const auto rows = [&](float top, float bottom) { return Rect{1.f * area.x, top, 1.f * area.width, bottom - top}; };
    pieces.opaqueBand = rows(band.first, band.second);
    for (const Rect beside : {rows(1.f * area.y, band.first), rows(band.second, 1.f * (area.y + area.height))}) {
        if (beside.height <= 0) continue;
        addQuad(pieces.all, beside);
        addQuad(pieces.beside, beside);
    }
    addQuad(pieces.all, *pieces.opaqueBand);
    return pieces;
}

/// A fan of slices from the middle of the frame to its edges, each as far out as the frame shows in it: few large
/// triangles, whose seams cost little, and which fit anything that shines out from its middle, as rays and glows do.
class Fan {
public:
    explicit Fan(PixelRect area)
        : _tArea(area), _tMiddle{area.x + area.width / 2.f, area.y + area.height / 2.f}, _tReach(kSlices, 0.f) {
        const auto along = [](int from, int length, int k) { return from + 1.f * length * k / kSlicesPerSide; };
        const float left = area.x, top = area.y, right = area.x + area.width, bottom = area.y + area.height;
        for (int k = 0; k < kSlicesPerSide; ++k) {
            _tEdge[k] = {along(area.x, area.width, k), top};
            _tEdge[kSlicesPerSide + k] = {right, along(area.y, area.height, k)};
            _tEdge[2 * kSlicesPerSide + k] = {along(area.x + area.width, -area.width, k), bottom};
            _tEdge[3 * kSlicesPerSide + k] = {left, along(area.y + area.height, -area.height, k)};
        }
        _tEdge[kSlices] = _tEdge[0];
    }

    /// Reaches out over a rectangle where the frame shows.
    void cover(Rect cell) {
        const std::array<Vec2, 4> corners{
            {{cell.x, cell.y}, {cell.right(), cell.y}, {cell.right(), cell.top()}, {cell.x, cell.top()}}};
        float reach = 0;
        std::array<float, 4> places;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const auto [place, depth] = placeOf(corners[i]);
            places[i] = place;
            reach = std::max(reach, depth);
        }
        // The slices that the cell spans, seen from the middle, are those outside the widest gap between its corners.
        std::ranges::sort(places);
        float from = places[0], to = places[3], gap = places[0] + kSlices - places[3];
        for (std::size_t i = 1; i < places.size(); ++i) {
            if (places[i] - places[i - 1] > gap) {
                gap = places[i] - places[i - 1];
                from = places[i];
                to = places[i - 1] + kSlices;
            }
        }
        const auto last = static_cast<int>(to);
        for (auto slice = static_cast<int>(from); slice <= last; ++slice) {
            float& each = _tReach[(slice + kSlices) % kSlices];
            each = std::max(each, reach);
        }
    }

    /// The triangles, and the share of the frame that they cover.
    std::pair<Mesh, float> mesh() const;

private:
    /// Where the ray from the middle through a point meets the frame's edge, counted in slices around it, and how far
    /// out towards there the point lies, from 0 to 1.
    std::pair<float, float> placeOf(Vec2 point) const {
        const Vec2 offset = point - _tMiddle;
        const float halfWidth = _tArea.width / 2.f, halfHeight = _tArea.height / 2.f;
        const std::array<float, 4> depths{-offset.y / halfHeight, offset.x / halfWidth, offset.y / halfHeight,
                                          -offset.x / halfWidth};
        const auto side = static_cast<int>(std::ranges::max_element(depths) - depths.begin());
        const float depth = depths[side];
        if (depth <= 0) return {0.f, 0.f};
        // From -1 to 1, along x or y.
        const float across = side % 2 == 0 ? offset.x / depth / halfWidth : offset.y / depth / halfHeight;
        const float along = std::clamp((side < 2 ? across + 1 : 1 - across) / 2, 0.f, 1.f);
        return {(side + along) * kSlicesPerSide, std::min(depth, 1.f)};
    }

    /// Where the edge of the fan at that corner of the slices lies, that far out.
    Vec2 pointAt(int edge, float reach) const { return _tMiddle + (_tEdge[edge] - _tMiddle) * reach; }

    PixelRect _tArea;
    Vec2 _tMiddle;
    std::vector<float> _tReach;
    std::array<Vec2, kSlices + 1> _tEdge;
};

// Slices side by side that reach as far along one side of the frame make one triangle. Where a slice reaches less far
// than its neighbour, its outer corner lies on the neighbour's edge, which is cut there too.
std::pair<Mesh, float> Fan::mesh() const {
    std::vector<std::pair<int, float>> merged;  // Where each begins, and how far out it reaches.
    for (int slice = 0; slice < kSlices; ++slice) {
        const float reach = std::min(1.f, std::ceil(_tReach[slice] / kReachStep) * kReachStep);
        const bool sameSide = slice % kSlicesPerSide != 0;
        if (!merged.empty() && sameSide && merged.back().second == reach) continue;
        merged.emplace_back(slice, reach);
    }
    Mesh mesh;
    float covered = 0;
    const float whole = 1.f * _tArea.width * _tArea.height;
    for (std::size_t i = 0; i < merged.size(); ++i) {
        const auto [from, reach] = merged[i];
        if (reach <= 0) continue;
        const int to = i + 1 < merged.size() ? merged[i + 1].first : kSlices;
        const float before = merged[(i + merged.size() - 1) % merged.size()].second;
        const float after = merged[(i + 1) % merged.size()].second;
        // The middle, the corner on the neighbour's edge before, the two outer corners, the one after.
        std::vector<Vec2> outline{_tMiddle};
        if (before > 0 && before < reach) outline.push_back(pointAt(from, before));
        outline.push_back(pointAt(from, reach));
        outline.push_back(pointAt(to, reach));
        if (after > 0 && after < reach) outline.push_back(pointAt(to, after));
        // A fan from a corner that no two others lie in line with.
        const std::size_t apex = outline.size() == 5 || (outline.size() == 4 && before > 0 && before < reach) ? 1
                                 : outline.size() == 4                                                        ? 3
                                                                                                              : 0;
        const auto first = static_cast<int>(mesh.corners.size());
        mesh.corners.insert(mesh.corners.end(), outline.begin(), outline.end());
        const auto count = static_cast<int>(outline.size());
        for (int k = 1; k + 1 < count; ++k) {
            mesh.indices.insert(mesh.indices.end(),
                                {first + static_cast<int>(apex), first + (static_cast<int>(apex) + k) % count,
                                 first + (static_cast<int>(apex) + k + 1) % count});
        }
        const Vec2 a = _tEdge[from] - _tMiddle, b = _tEdge[to] - _tMiddle;
        covered += reach * reach * std::abs(a.x * b.y - a.y * b.x) / 2;
    }
    return {std::move(mesh), covered / whole};
}

}  // namespace

std::optional<FramePieces> cutIntoPieces(const Ink& ink, PixelRect area) {
    if (ink.shown.empty()) return std::nullopt;
    if (const auto band = opaqueRowsOf(ink, area)) return withBand(area, *band);

    Fan fan(area);
    const int end = area.y + area.height;
    for (int band = area.y / Ink::kRows; band * Ink::kRows < end; ++band) {
        const float top = std::max(band * Ink::kRows, area.y), bottom = std::min((band + 1) * Ink::kRows, end);
        // Runs of a few columns, each reaching out as far as its farthest corner.
        for (int x = area.x; x < area.x + area.width; ++x) {
            if (!ink.shows(band, x)) continue;
            const int start = x;
            while (x + 1 < area.x + area.width && x + 1 - start < kRunColumns && ink.shows(band, x + 1)) ++x;
            fan.cover({1.f * start, top, x + 1.f - start, bottom - top});
        }
    }
    auto [mesh, share] = fan.mesh();
    if (share > 1 - kWorthShare) return std::nullopt;
    return FramePieces{.all = std::move(mesh)};
}

}  // namespace qm
