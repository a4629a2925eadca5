#pragma once

#include <string>
#include <vector>

#include "screens/play/answer/AnswerArea.h"

namespace qm {

/// The picture on a cell that a tool may be used on.
inline constexpr char kOpenCellFrame[] = "theme_letter_bg.png";

std::string cellMarkName(Vec2 position);

/// Lays `holder` over the grid and gives it one named sprite for each distinct cell. Answers the sprites.
std::vector<SceneNode*> markCells(SceneNode& holder, const GridMarks& marks, const std::string& frame);

}  // namespace qm
