/*
 * Places nodes in a row, a column or a grid around a given centre. Rows and columns go by bounding
 * boxes and move nodes by a difference, so anchors do not matter; the grid sets positions and
 * ignores sizes.
 */
#include "engine/widgets/Arrange.h"

#include <algorithm>

#include "engine/scene/SceneNode.h"

namespace qm {

void arrangeRow(const std::vector<SceneNode*>& nodes, float gap, float centerX) {
    // Starting at minus one gap leaves a gap only between nodes. Widths 20 and 50 with a gap of 8
    // make 78; centred on 100, the boxes start at 61 and 89.
    float width = -gap;
    for (const SceneNode* node : nodes) width += node->getBoundingBox().width + gap;
    float left = centerX - width / 2;
    for (SceneNode* node : nodes) {
        const Rect box = node->getBoundingBox();
        node->moveBy({left - box.x, 0});
        left += box.width + gap;
    }
}

void arrangeColumn(const std::vector<SceneNode*>& nodes, float gap, float centerY) {
    float height = -gap;
    for (const SceneNode* node : nodes) height += node->getBoundingBox().height + gap;
    float top = centerY + height / 2;
    for (SceneNode* node : nodes) {
        const Rect box = node->getBoundingBox();
        node->moveBy({0, top - box.top()});
        top -= box.height + gap;
    }
}

void arrangeGrid(const std::vector<SceneNode*>& nodes, int columns, Vec2 step, Vec2 center) {
    columns = std::max(1, columns);
    const int count = static_cast<int>(nodes.size());
    const int rows = (count + columns - 1) / columns;
    for (int index = 0; index < count; ++index) {
        const int row = index / columns;
        const int inRow = std::min(columns, count - row * columns);
        // With 5 nodes in 3 columns, index 4 is second of two in the last row: cell (0.5, -0.5).
        const Vec2 cell{index % columns - (inRow - 1) / 2.f, (rows - 1) / 2.f - row};
        nodes[index]->setPosition(center + Vec2{cell.x * step.x, cell.y * step.y});
    }
}

}  // namespace qm
