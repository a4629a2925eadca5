/*
 * Computes a list's geometry from word lengths and sizes alone, without touching a scene node.
 * countRows decides between one column and two, and both public functions go by it, so a word's
 * place and its coordinates agree.
 */
#include "screens/challenge/lists/ListLayout.h"

#include <algorithm>
#include <array>

#include "data/Defs.h"

namespace qm {
namespace {

constexpr float kSideMargin = 70;
constexpr float kColumnGap = 70;

// Rounds up, so with two columns an odd word goes to the left: 9 words make 5 rows, and index 6
// lands in column 1, row 1.
int countRows(int words) { return words <= nSingleColumAnswersMaxNum ? words : (words + 1) / 2; }

}  // namespace

// The count must be above 0, because the number of rows is the divisor.
ListPlace placeInList(int index, int count) { return {index / countRows(count), index % countRows(count)}; }

ListLayout layOutList(const std::vector<int>& lengths, float cellWidth, Size panel, float drop) {
    const int count = static_cast<int>(lengths.size());
    if (count == 0) return {};

    std::array<float, 2> columnWidths{};
    for (int word = 0; word < count; ++word) {
        float& widest = columnWidths[placeInList(word, count).column];
        widest = std::max(widest, lengths[word] * cellWidth);
    }
    const bool isSingle = countRows(count) == count;
    const float width = isSingle ? columnWidths[0] : columnWidths[0] + kColumnGap + columnWidths[1];

    // Many short words are narrow enough at a size at which the rows would overlap, or the last would leave the panel.
    const float rowPitch = panel.height / (countRows(count) + 1);
    // The last row's centre lies rowPitch - drop above the panel's bottom, and half a cell must
    // fit there. With a pitch of 100, a drop of 20 allows cells of 100, but a drop of 60 only 80.
    const float tallestCell = std::min(rowPitch, 2 * (rowPitch - drop));
    ListLayout layout{.scale = std::min({1.f, (panel.width - 2 * kSideMargin) / width, tallestCell / cellWidth})};

    for (int word = 0; word < count; ++word) {
        const ListPlace place = placeInList(word, count);
        const float left =
            isSingle ? -lengths[word] * cellWidth / 2 : -width / 2 + place.column * (columnWidths[0] + kColumnGap);
        // Heights are in panel points, so they are divided by the scale that the root will
        // multiply them by. The left edge is already in unscaled units.
        layout.starts.push_back({left + cellWidth / 2, (panel.height / 2 - rowPitch * (place.row + 1)) / layout.scale});
    }
    return layout;
}

}  // namespace qm
