#pragma once

#include "data/Types.h"
#include "engine/scene/Geometry.h"

// The currency counters of the full screens, and where such a screen's edges and points lie. The widgets are the
// screen's own; assets/layouts/_topBar.json has templates for them.

namespace qm {

class Label;
class SceneNode;

/// Writes a balance as a plain number.
void showBalance(Label& label, kType::kFinance kind);

/// Shows the dollar while money shows as dollars (AccountSave::isCashMode), and the diamond otherwise.
void showMoneyIcon(SceneNode& dollar, SceneNode& diamond);

/// The energy count: alone while full, and beside the countdown to the next point otherwise.
struct EnergyCounter {
    Label* full;
    Label* partial;
    Label* countdown;

    /// Cheap enough for every frame: a text is laid out only when it changes.
    void refresh() const;
};

/// Points by which whatever hangs from the top edge moves down: 0 without a notch.
float notchOffset();
/// Shows or hides the banner, and answers the points by which whatever stands on the bottom edge moves up.
float showBannerAndGetLift();

// Points of a node's content, on the screen.
Vec2 centerOnScreen(const SceneNode& node);
Vec2 bottomCenterOnScreen(const SceneNode& node);

}  // namespace qm
