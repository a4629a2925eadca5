/*
 * Turns touches on the counters into the screens they open. The press effect follows each phase of
 * an accepted touch, while tracking and opening wait for the release.
 */
#include "screens/common/CounterButtons.h"

#include "engine/widgets/Widget.h"
#include "flow/ads/AdPolicy.h"
#include "host/Analytics.h"
#include "host/HelpFunc.h"
#include "ui/Effects.h"
#include "ui/UIManager.h"

namespace qm {

void openCoinShop(std::string_view gototype) {
    auto& ui = UIManager::getInstance();
    // Any answer but 1 leads to the older shop, and only that one receives gototype.
    if (getIsPackageShop() == 1) {
        ui.showLayerByName("GameShopNew");
    } else {
        ui.showDialogByName("GameShop", kZorder::kNormalDialog,
                            gototype.empty() ? Args{} : Args{{"gototype", gototype}});
    }
}

void wireCoinButton(Widget& button, SceneNode& background, std::string event, std::string gototype) {
    // The background is held by reference and must outlive the listener; the two strings are
    // copies.
    button.addTouchEventListener([&background, event, gototype](TouchPhase phase) {
        toolBtnTouchEffect(background, phase);
        if (phase != TouchPhase::kEnded) return;
        if (!event.empty()) trackAFB(event);
        openCoinShop(gototype);
    });
}

void wireMoneyButton(Widget& button, SceneNode& background, const SceneNode& dollarIcon, std::string event) {
    button.addTouchEventListener([&background, &dollarIcon, event](TouchPhase phase) {
        // Read at each touch rather than at wiring, so the button follows the icon as it appears
        // or disappears.
        const bool dollars = dollarIcon.isVisible();
        if (!dollars && !isIOSMobilePlatform()) return;
        toolBtnTouchEffect(background, phase);
        if (phase != TouchPhase::kEnded) return;
        if (dollars && !event.empty()) trackAFB(event);
        UIManager::getInstance().showDialogByName(dollars ? "Withdrawal" : "BuyCoin");
    });
}

}  // namespace qm
