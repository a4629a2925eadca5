#pragma once

#include "screens/play/hud/DesktopUILayerViewCsb.h"
#include "screens/play/hud/HudRules.h"

// The parts of the HUD's appearance that keep no state of their own.

namespace qm {

struct ThemeUIInfo;

/// Pins the groups to the window's edges: the top ones below a notch, the bottom ones `lift` above the edge.
void placeHudGroups(const DesktopUILayerViewCsb& csb, float lift);

/// What a theme styles both when a level starts and when the theme changes.
void applyHudTheme(const DesktopUILayerViewCsb& csb, const ThemeUIInfo& info);

/// The older hint price, struck through and counting down while the discount lasts. Answers whether it does.
bool showHintDiscount(const DesktopUILayerViewCsb& csb, const HintDiscount& discount);

/// The rocking cash icon, in the style that the host asks for.
void showCashIcon(const DesktopUILayerViewCsb& csb, bool show);

}  // namespace qm
