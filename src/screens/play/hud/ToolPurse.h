#pragma once

#include "screens/play/hud/HudRules.h"

// The payment order, applied to the player's stock and coins.

namespace qm {

int freeUsesOf(kType::kTools tool);
/// What a press of the tool would lead to now.
ToolPayment paymentFor(kType::kTools tool);
/// Takes a free use or else the price, and refreshes the HUD's badges. False, with nothing taken, when the player has
/// neither.
bool chargeTool(kType::kTools tool);

}  // namespace qm
