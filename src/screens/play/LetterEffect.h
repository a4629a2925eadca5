#pragma once

#include "engine/scene/Geometry.h"

namespace qm {

class SceneNode;

/// The layout of the sparkle that goes with the kind of level being played.
const char* letterEffectFile();

/// Plays the sparkle of a revealed or vanishing letter, in the level's theme. It removes itself.
void playLetterEffect(SceneNode& parent, Vec2 position, const char* layoutFile = letterEffectFile());

}  // namespace qm
