#include "screens/common/TopBar.h"

#include "base/Dates.h"
#include "engine/gfx/Label.h"
#include "engine/widgets/Widget.h"
#include "flow/SceneManager.h"
#include "flow/ads/AdPolicy.h"
#include "flow/cash/InviteMoney.h"
#include "host/Analytics.h"
#include "host/HelpFunc.h"
#include "player/finance/FinanceManager.h"
#include "player/save/SaveManager.h"
#include "ui/ArgValues.h"
#include "ui/Effects.h"
#include "ui/UIManager.h"

namespace qm {

void showBalance(Label& label, kType::kFinance kind) {
    label.setString(numberText(FinanceManager::getInstance().getValueByFinanceType(kind)));
}

bool isCashMode() { return SaveManager::getInstance().getSheild() > 0; }

void showMoneyIcon(SceneNode& dollar, SceneNode& diamond) {
    dollar.setVisible(isCashMode());
    diamond.setVisible(!isCashMode());
}

void EnergyCounter::refresh() const {
    const auto& save = SaveManager::getInstance();
    const bool isFull = save.isStrangthOffMax();
    showBalance(*full, kType::kFinance::kStrength);
    showBalance(*partial, kType::kFinance::kStrength);
    full->setVisible(isFull);
    partial->setVisible(!isFull);
    countdown->setVisible(!isFull);
    if (!isFull) countdown->setString(transformTimeTo2NumStr(AddStrengthTime - save.AddStrangthTime));
}

void openCoinShop(std::string_view gototype) {
    auto& ui = UIManager::getInstance();
    if (getIsPackageShop() == 1) {
        ui.showLayerByName("GameShopNew");
    } else {
        ui.showDialogByName("GameShop", kZorder::kNormalDialog,
                            gototype.empty() ? Args{} : Args{{"gototype", gototype}});
    }
}

void wireCoinButton(Widget& button, SceneNode& background, std::string event, std::string gototype) {
    button.addTouchEventListener([&background, event, gototype](TouchPhase phase) {
        toolBtnTouchEffect(background, phase);
        if (phase != TouchPhase::kEnded) return;
        if (!event.empty()) trackAFB(event);
        openCoinShop(gototype);
    });
}

void wireMoneyButton(Widget& button, SceneNode& background, const SceneNode& dollarIcon, std::string event) {
    button.addTouchEventListener([&background, &dollarIcon, event](TouchPhase phase) {
        const bool dollars = dollarIcon.isVisible();
        if (!dollars && !isIOSMobilePlatform()) return;
        toolBtnTouchEffect(background, phase);
        if (phase != TouchPhase::kEnded) return;
        if (dollars && !event.empty()) trackAFB(event);
        UIManager::getInstance().showDialogByName(dollars ? "Withdrawal" : "BuyCoin");
    });
}

float notchOffset() { return hasNotch() ? iosOffsetY : 0; }

float showBannerAndGetLift() { return showADBanner() ? bannerOffsetH : 0; }

Vec2 centerOnScreen(const SceneNode& node) { return node.convertToWorldSpace(node.getContentSize().center()); }

Vec2 bottomCenterOnScreen(const SceneNode& node) {
    return node.convertToWorldSpace({node.getContentSize().width / 2, 0});
}

void offerOfflineEnergy(const SceneNode* energyIcon) {
    auto& save = SaveManager::getInstance();
    const OfflineEnergy earned = save.isStrangthOffMax() ? OfflineEnergy{} : save.getIsStrangthOffTimes();
    if (earned.show) {
        Args args{{"strenghtNum", earned.count}};
        if (energyIcon) args.set("beginPos", pointValue(bottomCenterOnScreen(*energyIcon)));
        UIManager::getInstance().showDialogByName("GainOffStrength", kZorder::kNormalDialog, args);
    }
    save.saveAddStrangthOffTimes();
}

void openShare(kType::kSession shareReturnType) {
    if (!isWinPlatform() && !isCashMode()) return sendShareAction();
    SceneManager::getInstance().gotoSession(kType::kSession::kShare, {{"shareReturnType", shareReturnType}});
}

void updateCashReminder(int levelNumber) {
    constexpr int kFirstLevelWithout = 200;
    host().switchLittleCashNotification(levelNumber < kFirstLevelWithout);
}

void pollOfferWall(std::string_view page) {
    if (!isMobilePlatform() || !host().integralwallDidLoad()) return;
    const int coins = host().getIntegralwallAddCoins();
    if (coins <= 0) return trackAFB(std::string(page) + "_coin_task_fail");
    FinanceManager::getInstance().addValueByFinanceType(kType::kFinance::kCoin, coins);
    trackAFB(std::string(page) + "_coin_task_success");
    trackAFB("gift_success");
    trackAFB("gift_success_coins");
}

}  // namespace qm
