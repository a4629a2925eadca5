/*
 * Shows the seasonal offer, with a button to try its theme and one to buy its coins. The saved
 * purchase state links payment and view: deliverPackage sets it, and showPurchasedState reads it
 * on opening and on each update to swap the buy button for the purchased mark. Buying therefore
 * leaves the dialog open, while trying the theme removes it.
 */
#include "screens/themes/ChristmasShopDialog.h"

#include "data/TableConstant.h"
#include "host/HelpFunc.h"
#include "player/finance/OlderPayment.h"
#include "player/net/LogRecords.h"
#include "player/save/SaveManager.h"
#include "screens/themes/ThemeSwitch.h"
#include "ui/CloseButton.h"
#include "ui/Effects.h"

namespace qm {
namespace {

constexpr int kAwaitedPackageID = 100;

// Captures nothing from the dialog, so the delivery doesn't depend on the dialog still being there
// when the payment ends. The view learns of it through the saved state.
void deliverPackage() {
    FinanceManager::getInstance().addValueByFinanceType(kType::kFinance::kCoin,
                                                        TableConstant::CONST_SALES_PACKAGE_COINS);
    SaveManager::getInstance().saveChristmasPackagePurchasedState(true);
}

}  // namespace

void ChristmasShopDialog::initData(const Args& args) { _strOpenWay = args["openWay"].asText(); }

void ChristmasShopDialog::showStartAni() {
    addVeil();
    showOver();
}

void ChristmasShopDialog::initView(const Args&) {
    csb().timeline().play("born");
    // Tested only here, on opening: there is nothing to try when the theme is already the current
    // one.
    csb()._pButtonTry->setVisible(SaveManager::getInstance()._nCurThemeID != _nThemeID);
    showPurchasedState();
}

void ChristmasShopDialog::initContrl(const Args&) {
    wireCloseButton(*this, *csb()._pButtonClose);
    csb()._pButtonTry->onClick([this] { onButtonTryClicked(); });
    csb()._pButtonBuy->onClick([this] { onButtonBuyClicked(); });
    playSound(strSoundOpenWindow);
    csb().timeline().setFrameEventCallFunc([this](const std::string& event) { onFrameEvent(event); });
    host().trackShopOpen(_strOpenWay);
    postLogSingle(logRecord(kType::kProtoHead::OpenShop, {_strOpenWay}));
}

void ChristmasShopDialog::onFrameEvent(const std::string& event) {
    // The clip test lets only the end of "born" start the loop. A finish event that comes while
    // "loop" plays is ignored, so the loop isn't restarted.
    if (eventHas(event, "finish") && csb().timeline().getCurrentClip() == "born") csb().timeline().play("loop", true);
}

void ChristmasShopDialog::update(float dt) {
    Dialog::update(dt);
    showPurchasedState();
}

void ChristmasShopDialog::showPurchasedState() {
    const bool purchased = SaveManager::getInstance().getChristmasPackagePurchasedState();
    csb()._pPurchased->setVisible(purchased);
    csb()._pButtonBuy->setVisible(!purchased);
}

void ChristmasShopDialog::onButtonTryClicked() {
    if (isClosing()) return;
    // The dialog goes away in the callback of the switch, not at the tap.
    switchThemeBehindCurtain(_nThemeID, bind([this] { removeFromParent(); }));
    logThemeSelected(_nThemeID);
    playSound(strSoundButton1);
}

void ChristmasShopDialog::onButtonBuyClicked() {
    if (isClosing()) return;
    // The price is looked up by the saved language flag and passed on with the package ID.
    const double price =
        TableConstant::CONST_SALES_PACKAGE_CURRENT_PRICE[SaveManager::getInstance()._strLanguageLibTypeFlag];
    startOlderPayment(strSalesPackageProductionID, {kAwaitedPackageID, price}, deliverPackage);
}

}  // namespace qm
