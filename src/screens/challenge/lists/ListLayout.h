#pragma once

#include <vector>

#include "engine/scene/Geometry.h"

namespace qm {

/// Where a word stands in a list. Both count from 0.
struct ListPlace {
    int column = 0;
    int row = 0;
};

/// A short list is one column; a longer one is two, of which the left is filled first.
ListPlace placeInList(int index, int count);

/// Words in rows, around the origin of a root node that takes `scale`.
struct ListLayout {
    float scale = 1;
    /// For each word, the centre of its first cell.
    std::vector<Vec2> starts;
};

/// Spreads words of these lengths evenly over the panel's height: one column is centred, two are left-aligned. The
/// root stands `drop` points below the panel's centre. Cells are square, and shrink until all of them fit.
ListLayout layOutList(const std::vector<int>& lengths, float cellWidth, Size panel, float drop);

}  // namespace qm
