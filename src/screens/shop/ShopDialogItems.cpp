#include "screens/shop/ShopDialogItems.h"

#include "data/TableConstant.h"
#include "engine/gfx/Sprite.h"
#include "flow/ScreenRoles.h"
#include "host/Platform.h"
#include "player/finance/OlderPayment.h"
#include "player/save/SaveManager.h"
#include "screens/shop/OlderShop.h"
#include "screens/shop/ShopDialog.h"

namespace qm {
namespace {

constexpr char kAdsBadge[] = "ShopDialogViewRes1/glimwright_ads_";

void removeSalesRow() {
    if (auto* shop = dialogAs<ShopDialog>("ShopDialog")) shop->removeSalesPackageItem();
}

}  // namespace

void ShopDialogItemNode::initData(const Args& args) {
    for (const ShopRow& row : TableShop) {
        if (row.ID == args["id"].asInt()) _pInfo = &row;
    }
}

void ShopDialogItemNode::initView(const Args&) {
    csb().find<Sprite>("Sprite_coin")->setSpriteFrame(std::string(_pInfo->CoinRes));
    csb().find("Image_most_popular")->setVisible(_pInfo->MarkType == ShopMark::kMostPopular);
    csb().find("Image_best_value")->setVisible(_pInfo->MarkType == ShopMark::kBestValue);
    csb().find<Button>("Button_buy")->setTitleText(olderPriceText(_pInfo->Price[libraryFlag()]));

    Text* coins = csb().find<Text>("Text_coin");
    Text* bonus = csb().find<Text>("Text_desc");
    const std::string desc(_pInfo->Desc[libraryFlag()]);
    coins->setString(std::to_string(_pInfo->Coins));
    bonus->setString(desc);
    bonus->setVisible(!desc.empty());
    if (desc.empty()) coins->setPositionY(getHeight() / 2);

    const bool switchedOff = isIOSMobilePlatform() && !SaveManager::getInstance()._shopDialogShowAdsIcon;
    showLibraryArt(*layout(), "glimwright_ads", kAdsBadge);
    csb().find("glimwright_ads")->setVisible(_pInfo->RemoveAds && !switchedOff);
}

void ShopDialogItemNode::initContrl(const Args&) {
    onTapWithoutDrag(*csb().find<Button>("Button_buy"), [this] { buy(); });
}

void ShopDialogItemNode::buy() {
    auto* shop = dialogAs<ShopDialog>("ShopDialog");
    if (!shop || shop->isClosing()) return;
    shop->_bNeedShowFreeHint = false;
    startOlderPayment(tProductIDs[_pInfo->ID - 1], {_pInfo->ID, _pInfo->Price[libraryFlag()]}, [coins = _pInfo->Coins] {
        FinanceManager::getInstance().addValueByFinanceType(kType::kFinance::kCoin, coins);
    });
}

void LimitedSaleItemNode::initView(const Args&) {
    csb().find<Text>("coin_Text")->setString(std::to_string(TableConstant::CONST_SALES_PACKAGE_COINS));
    csb().find<Button>("Button")->setTitleText(olderPriceText(salesPackagePrice()));
    showLibraryArt(*layout(), "glimwright_ads_7", kAdsBadge);
}

void LimitedSaleItemNode::initContrl(const Args&) {
    onTapWithoutDrag(*csb().find<Button>("Button"), [] { buySalesPackage(removeSalesRow); });
}

void LimitedSaleItemNode::update(float) {
    if (!runSalesCountdown(*layout(), "time_Text")) removeSalesRow();
}

}  // namespace qm
