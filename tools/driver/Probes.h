#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/Value.h"
#include "engine/scene/Geometry.h"

// What the driver reads off the running game.

namespace qm {

class SceneNode;
class Screen;

/// The newest dialog of that name, else the newest layer.
Screen* findRegisteredScreen(std::string_view name);
/// The same, else any node of the scene of that name, such as one of the host's sheets.
SceneNode* findScreen(std::string_view name);

/// visible, enabled, text, frame and box.
Table describeWidget(const SceneNode& node);

/// The "level" of `state`; a null outside a level.
Value describeLevel();
/// The world points of the wheel's tiles that spell a word, in order; nothing when they cannot.
std::optional<std::vector<Vec2>> strokeFor(std::string_view word);

}  // namespace qm
