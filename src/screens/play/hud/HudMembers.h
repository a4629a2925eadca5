#pragma once

#include <array>

#include "screens/play/hud/BrillianceTab.h"
#include "screens/play/hud/DesktopUILayer.h"
#include "screens/play/hud/DesktopUILayerViewCsb.h"
#include "screens/play/hud/ExtraWordsBox.h"
#include "screens/play/hud/Nudges.h"
#include "screens/play/hud/PraiseNode.h"
#include "screens/play/hud/ToolBar.h"

namespace qm {

/// What the HUD is made of. Only its own sources include this, which keeps its header light.
struct DesktopUILayer::Members {
    explicit Members(LayoutNode* layout) : csb{layout} {}

    const DesktopUILayerViewCsb csb;
    ToolBar tools{csb};
    ToolGuide toolGuide{tools};
    IdleNudges nudges{*csb._pSpriteHint};
    BrillianceTab brilliance{*csb.brilliance, *csb.brillianceText};
    ExtraWordsBox extraWords{*csb._pButtonExtra, *csb._pButtonExtraTextName};

    HintDiscount discount;
    SceneNode* _pSpriteRedPoint = nullptr;
    /// One of each kind, from the least combo praised on, to be shown again.
    std::array<Weak<PraiseNode>, 5> keptPraises;
    /// The coin count on show, and the balance that it rolls toward.
    int _nCurCoinNum = 0;
    int _nTargetCoinNum = 0;
    /// Seconds since the last hint, or since the level began.
    float _nHintTouchInterval = 0;
    /// Presses of the shuffle since its last interstitial.
    int _pRandomCount = 0;
    /// The second of the last shake that counted.
    std::int64_t lastShakeTime = 0;
};

}  // namespace qm
