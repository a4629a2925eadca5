#pragma once

#include <functional>

#include "engine/scene/Geometry.h"
#include "player/save/SavedTypes.h"

namespace qm {

/// Requests the gaming session for the ordinary form of a normal level. It costs nothing; close the curtain first.
void enterNormalLevel(SectionRef level);

// The energy that a start from the home screen or from a level's result costs.

/// Opens the energy purchase, whose icons fly from `energyIcon`. A purchase there starts the level again through the
/// screen's LevelStarter role.
void offerEnergyForLevel(Vec2 energyIcon);

/// Spends one energy on the newest level and records that level as paid, so that Play does not charge for it again.
/// Then one energy icon flies from `from` to `to`; `onLanded` runs when it lands, and not if the scene restarts first.
void payEnergyForNewestLevel(Vec2 from, Vec2 to, std::function<void()> onLanded);

}  // namespace qm
