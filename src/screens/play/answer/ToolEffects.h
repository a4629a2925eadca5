#pragma once

#include <functional>
#include <string>

#include "engine/scene/SceneNode.h"

namespace qm {

/// A cell with this letter flies from the HUD's hint button to a point of the screen.
void showRandomMoveAct(const std::string& letter, Vec2 endPos, float scale = 1, std::function<void()> callback = {});

/// The target's star swells and fades, at one size whatever the scale of its parent; then the HUD ends target mode.
void commonPointAction(SceneNode* node, float parentScale = 1);

}  // namespace qm
