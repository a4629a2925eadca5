/*
 * Fills the rows of the coin shop and starts their purchases. A tap on either kind of row first
 * asks openShop whether the shop still sells. A coin pack then goes to startOlderPayment with a
 * callback that credits the coins, while the sales row goes to buySalesPackage. The sales row
 * leaves the shop through removeSalesRow, either as the purchase callback or when its countdown
 * ends.
 */
#include "screens/shop/ShopDialogItems.h"

#include "data/TableConstant.h"
#include "flow/ScreenRoles.h"
#include "host/Platform.h"
#include "player/finance/OlderPayment.h"
#include "player/save/SaveManager.h"
#include "screens/shop/OlderShop.h"
#include "screens/shop/ShopDialog.h"

namespace qm {
namespace {

constexpr char kAdsBadge[] = "ShopDialogViewRes1/glimwright_ads_";

/// Null once the shop is on its way out, when it sells nothing more.
ShopDialog* openShop() {
    auto* shop = dialogAs<ShopDialog>("ShopDialog");
    return shop && !shop->isClosing() ? shop : nullptr;
}

// Looks the shop up by name instead of holding the row, so it can serve as a callback after the
// row is gone. Unlike openShop it also accepts a shop that is closing, and it does nothing when
// there is none.
void removeSalesRow() {
    if (auto* shop = dialogAs<ShopDialog>("ShopDialog")) shop->removeSalesPackageItem();
}

}  // namespace

void ShopDialogItemNode::initData(const Args& args) {
    for (const ShopRow& row : TableShop) {
        // If no row has the id, _pInfo stays on the first row of the table, its initial value, so
        // it is never null.
        if (row.ID == args["id"].asInt()) _pInfo = &row;
    }
}

void ShopDialogItemNode::initView(const Args&) {
    csb()._pSpriteCoin->setSpriteFrame(std::string(_pInfo->CoinRes));
    csb()._pMostPopular->setVisible(_pInfo->MarkType == ShopMark::kMostPopular);
    csb()._pBestValue->setVisible(_pInfo->MarkType == ShopMark::kBestValue);
    csb()._pButtonBuy->setTitleText(olderPriceText(_pInfo->Price[libraryFlag()]));

    const std::string desc(_pInfo->Desc[libraryFlag()]);
    csb()._pTextCoin->setString(std::to_string(_pInfo->Coins));
    csb()._pTextDesc->setString(desc);
    csb()._pTextDesc->setVisible(!desc.empty());
    // Without a description the coin count takes the middle of the row: at a height of 120 it
    // moves to y 60.
    if (desc.empty()) csb()._pTextCoin->setPositionY(getHeight() / 2);

    // The saved switch matters on iOS only. Elsewhere RemoveAds alone decides whether the badge
    // shows.
    const bool switchedOff = isIOSMobilePlatform() && !SaveManager::getInstance()._shopDialogShowAdsIcon;
    showLibraryArt(*csb()._pSpriteAds, kAdsBadge);
    csb()._pSpriteAds->setVisible(_pInfo->RemoveAds && !switchedOff);
}

void ShopDialogItemNode::initContrl(const Args&) {
    onTapWithoutDrag(*csb()._pButtonBuy, [this] { buy(); });
}

void ShopDialogItemNode::buy() {
    ShopDialog* shop = openShop();
    if (!shop) return;
    shop->_bNeedShowFreeHint = false;
    // Pack IDs count from 1 and the product table from 0, so pack 3 uses tProductIDs[2]. The coin
    // count is copied into the callback, which therefore doesn't need this row to exist when the
    // payment ends.
    startOlderPayment(tProductIDs[_pInfo->ID - 1], {_pInfo->ID, _pInfo->Price[libraryFlag()]}, [coins = _pInfo->Coins] {
        FinanceManager::getInstance().addValueByFinanceType(kType::kFinance::kCoin, coins);
    });
}

void LimitedSaleItemNode::initView(const Args&) {
    csb()._pTextCoin->setString(std::to_string(TableConstant::CONST_SALES_PACKAGE_COINS));
    csb()._pButtonBuy->setTitleText(olderPriceText(salesPackagePrice()));
    showLibraryArt(*csb()._pSpriteAds, kAdsBadge);
}

void LimitedSaleItemNode::initContrl(const Args&) {
    onTapWithoutDrag(*csb()._pButtonBuy, [] {
        if (openShop()) buySalesPackage(removeSalesRow);
    });
}

void LimitedSaleItemNode::update(float) {
    if (!runSalesCountdown(*csb()._pTextTime)) removeSalesRow();
}

}  // namespace qm
