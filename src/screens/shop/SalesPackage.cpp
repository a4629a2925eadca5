/*
 * Runs one timed offer in two places, a countdown button and a dialog. Both rely on
 * runSalesCountdown: when it returns false the button hides and the dialog withdraws itself. A
 * click on the button opens the dialog by name, and the dialog's buy button starts the purchase
 * with withdrawOffer as its callback.
 */
#include "screens/shop/SalesPackage.h"

#include "player/LevelSelection.h"
#include "screens/shop/OlderShop.h"
#include "ui/CloseButton.h"
#include "ui/UIManager.h"

namespace qm {
namespace {

constexpr float kBoxAnimationSpeed = 0.7f;

}  // namespace

void SalesBoxNode::initView(const Args&) {
    csb().timeline().setTimeSpeed(kBoxAnimationSpeed);
    procSalesPackageButton();
}

void SalesBoxNode::initContrl(const Args&) {
    csb()._pButton->onClick([] {
        UIManager::getInstance().showDialogByName("SalesPackageDialog", kZorder::kNormalDialog,
                                                  {{"openWay", strTrackMainSessionContendGotoSalesPackage}});
    });
}

void SalesBoxNode::procSalesPackageButton() {
    // Evaluated again on each update, so visibility follows the offer. The countdown is skipped
    // while no offer is active.
    setVisible(isSalesPackageActive() && runSalesCountdown(*csb()._pTextTime));
}

void SalesPackageDialog::initView(const Args&) {
    showLibraryArt(*csb()._pSpriteAds, "SalesPackageDialogViewRes1/glimwright_ads_");
    // The first digit is a larger text of its own, which stands in the blanks.
    const std::string price = numberText(salesPackagePrice());
    // For a price text of "4.99" the large text gets "4", and this one gets the finance flag, the
    // blanks and ".99".
    const std::string blanks(libraryFlag() == "EN" ? 3 : 7, ' ');
    csb()._pTextFirstDigit->setString(price.substr(0, 1));
    csb()._pTextPrice->setString(financeFlag() + blanks + price.substr(1));
    csb()._pTextFullPrice->setString(olderPriceText(2 * salesPackagePrice()));
}

void SalesPackageDialog::initContrl(const Args& args) {
    wireCloseButton(*this, *csb()._pButtonClose);
    csb()._pButtonBuy->onClick([this] {
        if (!isClosing()) buySalesPackage(bind([this] { withdrawOffer(); }));
    });
    announceShopOpen(args["openWay"].asText());
}

void SalesPackageDialog::update(float dt) {
    Dialog::update(dt);
    // The enabled state of the buy button also marks that the offer still stands. withdrawOffer
    // clears it, so later updates skip the countdown and don't withdraw a second time.
    if (csb()._pButtonBuy->isEnabled() && !runSalesCountdown(*csb()._pTextTime)) withdrawOffer();
}

void SalesPackageDialog::withdrawOffer() {
    csb()._pButtonBuy->setEnabled(false);
    closeSelf();
}

}  // namespace qm
