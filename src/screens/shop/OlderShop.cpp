/*
 * Gives the older shop's screens their common parts: prices and art picked by the library flag,
 * the opening report, taps told apart from drags, and the sales package. The package lives in two
 * saved values, a flag and a start time, and counts as active only while both are set.
 * runSalesCountdown() clears both when time is up, while a purchase clears the start time.
 */
#include "screens/shop/OlderShop.h"

#include <optional>

#include "base/Clock.h"
#include "base/Dates.h"
#include "data/Sounds.h"
#include "data/TableConstant.h"
#include "engine/gfx/Sprite.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "host/HelpFunc.h"
#include "player/LevelSelection.h"
#include "player/finance/OlderPayment.h"
#include "player/net/LogRecords.h"
#include "player/save/SaveManager.h"
#include "ui/Effects.h"

namespace qm {
namespace {

constexpr int kAwaitedSalesPackageID = 0;

}  // namespace

const std::string& libraryFlag() { return SaveManager::getInstance()._strLanguageLibTypeFlag; }

std::string olderPriceText(double price) { return financeFlag() + numberText(price); }

void showLibraryArt(Sprite& sprite, const std::string& prefix) {
    sprite.setSpriteFrame(prefix + libraryFlag() + ".png");
}

void announceShopOpen(const std::string& openWay) {
    playSound(strSoundOpenWindow);
    host().trackShopOpen(openWay);
    postLogSingle(logRecord(kType::kProtoHead::OpenShop, {openWay}));
}

void onTapWithoutDrag(Widget& button, std::function<void()> handler) {
    // The start point is shared because it must outlast each call and stay the same one if the
    // listener is copied. Empty means that no valid tap is under way.
    button.addTouchEventListener(
        [&button, handler = std::move(handler), start = std::make_shared<std::optional<Vec2>>()](TouchPhase phase) {
            const Vec2 finger = button.getTouch().location;
            if (phase == TouchPhase::kBegan) *start = finger;
            // Checked before the release is handled, so a finger that lifts too far away does not
            // count. Once reset, the start stays empty until the next touch begins, so moving back
            // to the button does not revive the tap.
            if (*start && (*start)->distanceTo(finger) > ScrollView::kDragThreshold) start->reset();
            if (phase == TouchPhase::kEnded && *start) handler();
        });
}

bool isSalesPackageActive() {
    const auto& save = SaveManager::getInstance();
    return save._strSalesPackageActivedState && save._fSalesPackageActivedTime > 0;
}

double salesPackagePrice() { return TableConstant::CONST_SALES_PACKAGE_CURRENT_PRICE[libraryFlag()]; }

bool runSalesCountdown(Text& text) {
    auto& save = SaveManager::getInstance();
    // With a start of 1000, a length of 500 and the clock at 1200, 300 is left. At exactly 0 the
    // offer still runs; it ends below that. A start time already cleared to 0 gives a value far
    // below zero, so the answer is false.
    const auto left =
        save._fSalesPackageActivedTime + TableConstant::CONST_SALES_PACKAGE_TIME - Clock::getInstance().now();
    if (left >= 0) {
        text.setString(transformTimeTo3NumStr(static_cast<double>(left)));
        return true;
    }
    save.saveSalesPackageActivedTime(0);
    save.saveSalesPackageActivedStateNo();
    return false;
}

// The price is read when the payment starts. On delivery the coins are credited first, then the
// offer ends, and onDelivered runs last, so it finds both done.
void buySalesPackage(std::function<void()> onDelivered) {
    startOlderPayment(strSalesPackageProductionID, {kAwaitedSalesPackageID, salesPackagePrice()},
                      [onDelivered = std::move(onDelivered)] {
                          FinanceManager::getInstance().addValueByFinanceType(kType::kFinance::kCoin,
                                                                              TableConstant::CONST_SALES_PACKAGE_COINS);
                          // Clearing the time alone is enough to make isSalesPackageActive()
                          // false.
                          SaveManager::getInstance().saveSalesPackageActivedTime(0);
                          onDelivered();
                      });
}

}  // namespace qm
