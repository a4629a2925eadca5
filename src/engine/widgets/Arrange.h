#pragma once

#include <vector>

#include "engine/scene/Geometry.h"

namespace qm {

class SceneNode;

/// Lines siblings up from left to right by their bounding boxes, centred on `centerX`; their heights stay. For an icon
/// beside an amount whose width has changed: arrangeRow({icon, amount}, 8, button->getContentSize().width / 2).
void arrangeRow(const std::vector<SceneNode*>& nodes, float gap, float centerX = 0);
/// The same from top to bottom.
void arrangeColumn(const std::vector<SceneNode*>& nodes, float gap, float centerY = 0);
/// In rows of `columns` from the top left, `step` apart. A last row that is not full is centred too.
void arrangeGrid(const std::vector<SceneNode*>& nodes, int columns, Vec2 step, Vec2 center = {});

}  // namespace qm
