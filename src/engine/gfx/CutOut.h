#pragma once

#include <span>
#include <vector>

#include "engine/gfx/BatchQueue.h"

namespace qm {

/// The triangles less the holes, as triangles that the rasterizer fills just as it fills the parts of the whole. The
/// holes' edges lie between pixels, so every pixel centre falls to one side of them.
void cutOut(std::span<const DeviceVertex> vertices, std::span<const int> indices, const std::vector<PixelRect>& holes,
            std::vector<DeviceVertex>& cutVertices, std::vector<int>& cutIndices);

/// The triangles less their corners that lie within one of the areas: a triangle with one corner within loses it for
/// two triangles of its own, one with two keeps the third, and one with three goes. So this costs few triangles where
/// cutting the areas out would cost more than it saves. Where two triangles share an edge, both lose the same part of
/// it, so no pixel centre on what is left of it falls between them.
void trimWithin(std::span<const DeviceVertex> vertices, std::span<const int> indices,
                const std::vector<PixelRect>& areas, std::vector<DeviceVertex>& trimmedVertices,
                std::vector<int>& trimmedIndices);

/// The parts of the triangles within the area, whose edges lie between pixels too: they fill the pixels of the area
/// that the triangles fill, as a clip to it would.
void keepWithin(std::span<const DeviceVertex> vertices, std::span<const int> indices, PixelRect area,
                std::vector<DeviceVertex>& keptVertices, std::vector<int>& keptIndices);

}  // namespace qm
