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
    csb().find<Button>("Button_1")->onClick([] {
        UIManager::getInstance().showDialogByName("SalesPackageDialog", kZorder::kNormalDialog,
                                                  {{"openWay", strTrackMainSessionContendGotoSalesPackage}});
    });
}

void SalesBoxNode::procSalesPackageButton() {
    setVisible(isSalesPackageActive() && runSalesCountdown(*layout(), "Text_1"));
}

void SalesPackageDialog::initView(const Args&) {
    showLibraryArt(*layout(), "glimwright_ads_1", "SalesPackageDialogViewRes1/glimwright_ads_");
    // The first digit is a larger text of its own, which stands in the blanks.
    const std::string price = numberText(salesPackagePrice());
    const std::string blanks(libraryFlag() == "EN" ? 3 : 7, ' ');
    csb().find<Text>("Text_current_price_1")->setString(price.substr(0, 1));
    csb().find<Text>("Text_current_price")->setString(financeFlag() + blanks + price.substr(1));
    csb().find<Text>("Text_discount")->setString(olderPriceText(2 * salesPackagePrice()));
}

void SalesPackageDialog::initContrl(const Args& args) {
    wireCloseButton(*this, *csb().find<Button>("Button_close"));
    buyButton().onClick([this] {
        if (!isClosing()) buySalesPackage(bind([this] { withdrawOffer(); }));
    });
    announceShopOpen(args["openWay"].asText());
}

void SalesPackageDialog::update(float dt) {
    Dialog::update(dt);
    if (buyButton().isEnabled() && !runSalesCountdown(*layout(), "Text_time")) withdrawOffer();
}

void SalesPackageDialog::withdrawOffer() {
    buyButton().setEnabled(false);
    closeSelf();
}

}  // namespace qm
