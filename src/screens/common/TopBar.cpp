/*
 * Fills the currency counters from the saved balances and turns node positions, notch and banner
 * into screen offsets. Nothing is cached here, so each call reads the current state.
 */
#include "screens/common/TopBar.h"

#include "base/Dates.h"
#include "engine/gfx/Label.h"
#include "flow/ads/AdPolicy.h"
#include "host/HelpFunc.h"
#include "player/finance/FinanceManager.h"
#include "player/save/SaveManager.h"

namespace qm {

void showBalance(Label& label, kType::kFinance kind) {
    label.setString(numberText(FinanceManager::getInstance().getValueByFinanceType(kind)));
}

void showMoneyIcon(SceneNode& dollar, SceneNode& diamond) {
    const bool isCashMode = SaveManager::getInstance().isCashMode();
    dollar.setVisible(isCashMode);
    diamond.setVisible(!isCashMode);
}

void EnergyCounter::refresh() const {
    const auto& save = SaveManager::getInstance();
    const bool isFull = save.isStrangthOffMax();
    // Both labels get the number, so whichever one the next lines reveal is already up to date.
    showBalance(*full, kType::kFinance::kStrength);
    showBalance(*partial, kType::kFinance::kStrength);
    full->setVisible(isFull);
    partial->setVisible(!isFull);
    countdown->setVisible(!isFull);
    // AddStrangthTime counts up towards AddStrengthTime: with an interval of 300 and 120 passed,
    // 180 would show.
    if (!isFull) countdown->setString(transformTimeTo2NumStr(AddStrengthTime - save.AddStrangthTime));
}

float notchOffset() { return hasNotch() ? iosOffsetY : 0; }

float showBannerAndGetLift() { return showADBanner() ? bannerOffsetH : 0; }

Vec2 centerOnScreen(const SceneNode& node) { return node.convertToWorldSpace(node.getContentSize().center()); }

Vec2 bottomCenterOnScreen(const SceneNode& node) {
    // Height 0 is the lower edge in the node's own space.
    return node.convertToWorldSpace({node.getContentSize().width / 2, 0});
}

}  // namespace qm
