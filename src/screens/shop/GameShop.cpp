#include "screens/shop/GameShop.h"

#include "flow/SceneManager.h"
#include "host/Analytics.h"
#include "screens/shop/Store.h"
#include "ui/CloseButton.h"
#include "ui/Effects.h"
#include "ui/UIManager.h"

namespace qm {

void GameShop::initData(const Args& args) { _strEventPrefix = eventPrefixOf(args); }

void GameShop::initView(const Args&) {
    for (int number = 1; const CoinPack& pack : ShopData) {
        csb().price(number)->setString(priceOf(pack.sku, pack.price));
        csb().coins(number++)->setString(std::to_string(pack.coin));
    }
    trackAFB(_strEventPrefix + "shop_window_show");
}

void GameShop::initContrl(const Args&) {
    for (int number = 1; const CoinPack& pack : ShopData) {
        csb().button(number++)->onClick([this, &pack] { purchase(pack); });
    }
    wireCloseButton(*this, *csb()._pCloseImg);
}

void GameShop::purchase(const CoinPack& pack) {
    if (isClosing()) return;
    trackAFB(_strEventPrefix + "shop_window_button_click");
    startPurchase(pack.sku);
}

void GameShop::onClose() {
    // Swept away with its session, the shop must leave no offer behind in the next one.
    const auto& scenes = SceneManager::getInstance();
    if (scenes.isSwitching() || !UIManager::getInstance().getDialogByIndex(getUIIndex())) return;
    // An action never runs if this is the game shutting down.
    performWithDelay(
        scenes.getScene(),
        [] {
            if (!SceneManager::getInstance().isSwitching()) UIManager::getInstance().showDialogByName("BillingExit");
        },
        0);
}

}  // namespace qm
