/*
 * Places, styles and refreshes the HUD's nodes from values handed in or read from the managers and
 * the clock. Each function works straight on the layout's nodes and can be called again at any
 * time: it sets absolute positions, scales and texts, and the cash icon's old actions are stopped
 * before new ones start. The discount and the cash icon also switch the visibility of their parts.
 */
#include "screens/play/hud/HudLook.h"

#include "base/Clock.h"
#include "base/Dates.h"
#include "data/Sounds.h"
#include "engine/scene/Action.h"
#include "engine/scene/Director.h"
#include "flow/GamingManager.h"
#include "flow/cash/CashConfig.h"
#include "screens/common/TopBar.h"
#include "ui/Effects.h"
#include "ui/ThemeStyle.h"

namespace qm {
namespace {

constexpr float kUpperRowY = 500;
constexpr float kMiddleRowY = 280;
constexpr Vec2 kCashFromHint{-80, 150};
constexpr float kCashIconY = -85;
constexpr int kFrontZOrder = 9999999;

}  // namespace

// The lift raises every row alike: with a lift of 90 the middle row stands at 370 and the upper
// one at 590.
void placeHudGroups(const DesktopUILayerViewCsb& csb, float lift) {
    const auto [w, h] = getWinSize();
    csb._pNodeTop->setPosition({w / 2, h});
    csb._pNodeLeftTop->setPosition({0, h - notchOffset()});
    csb._pNodeRightTop->setPosition({w, h - notchOffset()});

    csb._pNodeLeft->setPosition({0, kUpperRowY + lift});
    // Despite its name, this group stands at the right edge in the upper row. The cash node below
    // is placed from it and so must come after it: at a width of 720 and no lift it lands at (640,
    // 650).
    csb._pNodeLeftBottom->setPosition({w, kUpperRowY + lift});
    csb._pNodeTop1->setPosition({0, kMiddleRowY + lift});
    csb._pNodeLeft1->setPosition({0, kMiddleRowY + lift});
    csb._pNodeRight1->setPosition({w, kMiddleRowY + lift});
    csb._pNodeRight->setPosition({0, lift});
    csb._pNodeBottom->setPosition({w / 2, lift});
    csb._pNodeRightBottom->setPosition({w, lift});
    csb.cashNode->setPosition(csb._pNodeLeftBottom->getPosition() + kCashFromHint);
}

void applyHudTheme(const DesktopUILayerViewCsb& csb, const ThemeUIInfo& info) {
    if (GamingManager::getInstance()._kMode != kType::kMode::kNormal) {
        csb._pSpriteDailyIcon->setScale(info.calendarIcon.scale);
    }
    csb._pButtonMenu->setScale(info.menuButton.scale);
    // Only the value 1 brings the group to the front; any other puts it behind its siblings.
    csb._pNodeTop1->setLocalZOrder(info.extraButton.zorder == 1 ? kFrontZOrder : -kFrontZOrder);
    csb._pSpriteCoin->setScale(info.coinIcon.scale);
    csb._pButtonAdd->setScale(info.addButton.scale);
    applyThemeStyle(*csb._pButtonExtraTextName, info.extraButtonText);
    applyThemeStyle(*csb._pButtonAskTextName, info.askButtonText);
    applyThemeStyle(*csb._pButtonMagicTextName, info.magicFinger);
    applyThemeStyle(*csb._pButtonFreeHintTextName, info.freeHintButtonText);
    applyThemeStyle(*csb._pTextHintCoinNum, info.hintCostNode);
    applyThemeStyle(*csb._pTextHintTime, info.hintTimeCost);
}

bool showHintDiscount(const DesktopUILayerViewCsb& csb, const HintDiscount& discount) {
    const auto remaining = static_cast<double>(discount._fHintDiscountFinishTime - Clock::getInstance().now());
    // A default HintDiscount ends at time 0, so it counts as over and only the plain price is
    // shown.
    const bool running = remaining > 0;
    std::string price = std::to_string(TableConstant::CONST_HINT_COIN_COST);
    if (running) {
        // Both prices share one label, the old one first. At a cost of 100 and a factor of 0.5 the
        // second number is 50.
        price += " " + numberText(TableConstant::CONST_HINT_COIN_COST * discount._fHintDiscount);
        csb._pTextHintTime->setString(transformTimeTo3NumStr(remaining));
    }
    csb._pTextHintCoinNum->setString(std::move(price));
    csb._pTextHintTime->setVisible(running);
    csb._pSpriteHintLine->setVisible(running);
    return running;
}

void showCashIcon(const DesktopUILayerViewCsb& csb, bool show) {
    // Resets all the parts first, since the style may differ from the last call and a second
    // rocking action would otherwise join the first.
    for (SceneNode* part : {csb.img_home_paypal_1, csb.img_home_paypal_bg_2, csb.img_home_cash_1}) {
        part->stopAllActions();
        part->setVisible(false);
    }
    csb.cashNode->setVisible(show);
    if (!show) return;

    const bool dollars = getCashRewardLevelType() == 1;
    if (!dollars) playSound(strSoundCashAppear);
    csb.img_home_paypal_bg_2->setVisible(!dollars);
    SceneNode* icon = dollars ? csb.img_home_cash_1 : csb.img_home_paypal_1;
    icon->setVisible(true);
    // The anchor is the middle of the lower edge, so the icon rocks about its foot.
    icon->setAnchorPoint({0.5f, 0});
    icon->setPositionY(kCashIconY);
    icon->runAction(act::repeatForever(act::sequence(act::rotateTo(0.2f, -10), act::rotateTo(0.2f, 10))));
}

}  // namespace qm
