/*
 * Turns cell indices into places around the grid's own middle, and measures the room that the grid
 * and a word's frame take. Lengths are multiples of slotWidth, which must be set first.
 */
#include "screens/play/answer/GridGeometry.h"

#include <algorithm>

namespace qm {
namespace {

constexpr float kMaskThickness = 1.5f;

}  // namespace

// Rows count downward while y grows upward: with highest 4, 2 and slots of 50, cell 0, 0 lies at
// -100, 50.
Vec2 GridGeometry::positionOf(GridCell cell) const {
    return Vec2{cell.column - highest.column / 2.0, highest.row / 2.0 - cell.row} * slotWidth;
}

Size GridGeometry::neededSize(float margin) const {
    return {slotWidth * (highest.column + 2 * margin), slotWidth * (highest.row + 2 * margin)};
}

float GridGeometry::fitScale(float margin, Size available) const {
    const Size needed = neededSize(margin);
    const auto share = [](float room, float need) { return need > room ? room / need : 1; };
    return std::min(share(available.width, needed.width), share(available.height, needed.height));
}

std::optional<Rect> GridGeometry::getMaskSize(std::span<const GridCell> word) const {
    if (word.size() < 2) return std::nullopt;
    const Vec2 middle = lerp(positionOf(word.front()), positionOf(word.back()), 0.5f);
    // Three letters in slots of 50 give a frame 200 long and 75 thick.
    const float length = slotWidth * static_cast<float>(word.size() + 1);
    const float thickness = slotWidth * kMaskThickness;
    if (word[0].column == word[1].column) return Rect::around(middle, {thickness, length});
    if (word[0].row == word[1].row) return Rect::around(middle, {length, thickness});
    return std::nullopt;
}

}  // namespace qm
