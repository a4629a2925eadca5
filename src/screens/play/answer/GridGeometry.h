#pragma once

#include <optional>
#include <span>

#include "data/levels/LevelRows.h"
#include "engine/scene/Geometry.h"

namespace qm {

/// Where the cells of a grid lie around its middle, before it is scaled. Cells touch.
struct GridGeometry {
    GridCell highest;
    float slotWidth = 0;

    Vec2 positionOf(GridCell cell) const;
    /// The room from the middle of the first cell to that of the last, and `margin` cells more on each side.
    Size neededSize(float margin) const;
    /// The scale at which that fits; never above 1.
    float fitScale(float margin, Size available) const;
    /// The frame around a word, half a cell longer at each end. Nothing for cells that form no line.
    std::optional<Rect> getMaskSize(std::span<const GridCell> word) const;
};

}  // namespace qm
