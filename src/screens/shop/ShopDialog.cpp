/*
 * Builds the coin shop: one row per TableShop entry in a scrolling list, and a sales row above it
 * if the offer is active on opening. The arguments kept by initData are used later, the opening
 * way for the announcement and the hint flag on closing. The shop updates the sales row, and the
 * row's code calls back into removeSalesPackageItem when the offer ends.
 */
#include "screens/shop/ShopDialog.h"

#include "player/save/SaveManager.h"
#include "screens/shop/OlderShop.h"
#include "screens/shop/ShopDialogItems.h"
#include "ui/CloseButton.h"
#include "ui/UIManager.h"

namespace qm {
namespace {

constexpr float kRowGap = 20;
constexpr float kRowIndent = 10;
constexpr float kSalesRowDrop = 100;
constexpr float kRoomForSalesRow = 170;
// Less than kRoomForSalesRow, so a list of 600 points shrinks to 430 with the sales row and grows
// back to 575 without it.
constexpr float kRoomGivenBack = 145;

}  // namespace

void ShopDialog::initData(const Args& args) {
    _strOpenWay = args["openWay"].asText();
    const std::string desc = args["desc"].asText();
    _bNeedShowFreeHint = desc == "hintCoinNotEnough" || desc == "themeCoinNotEnough";
}

void ShopDialog::initView(const Args&) {
    if (isSalesPackageActive()) {
        const Size card = csb()._pImageBg->getContentSize();
        _pSalesPackageItem = csb()._pImageBg->addChild(Node::create<LimitedSaleItemNode>());
        _pSalesPackageItem->setPosition({card.width / 2, card.height - kSalesRowDrop});
        growList(-kRoomForSalesRow);
    }
    addPackRows();
}

void ShopDialog::addPackRows() {
    ScrollView& list = *csb()._pList;
    const float width = list.getContentSize().width;
    for (int index = 0; const ShopRow& pack : TableShop) {
        auto* row = list.getInnerContainer()->addChild(Node::create<ShopDialogItemNode>({{"id", pack.ID}}));
        // With three packs and rows 100 high, step is 120 and the content height 20 + 3 * 120 =
        // 380, which puts the rows at y 360, 240 and 120. The first pack is at the top because y
        // counts upwards.
        const float step = row->getHeight() + kRowGap;
        const float height = kRowGap + TableShop.size() * step;
        list.setInnerContainerSize({width, height});
        row->setName("pack_" + std::to_string(pack.ID));
        row->setPosition({(width - row->getWidth()) / 2 + kRowIndent, height - kRowGap - index++ * step});
    }
}

void ShopDialog::initContrl(const Args&) {
    wireCloseButton(*this, *csb()._pButtonClose, [this] { offerFreeHints(); });
    announceShopOpen(_strOpenWay);
}

void ShopDialog::update(float dt) {
    Dialog::update(dt);
    // Null both when the shop opened without an offer and after the row was removed. This call can
    // itself lead to removeSalesPackageItem, so nothing here may use the row after it.
    if (_pSalesPackageItem) _pSalesPackageItem->update(dt);
}

void ShopDialog::removeSalesPackageItem() {
    // A repeated call stops here; otherwise the list would grow again each time.
    if (!_pSalesPackageItem) return;
    growList(kRoomGivenBack);
    std::exchange(_pSalesPackageItem, nullptr)->removeFromParent();
}

void ShopDialog::growList(float points) {
    const Size size = csb()._pList->getContentSize();
    csb()._pList->setContentSize({size.width, size.height + points});
}

void ShopDialog::offerFreeHints() {
    const auto& save = SaveManager::getInstance();
    // The first test also fails once the buy button of a coin pack has been tapped, whatever comes
    // of the payment, because ShopDialogItemNode::buy clears the flag.
    if (!_bNeedShowFreeHint || !save._strFreeHintsActivedState || save.isFreeHintsUseUp()) return;
    UIManager::getInstance().showDialogByName("StimulateVedioNoteDialog", kZorder::kNormalDialog,
                                              {{"type", "freehintsVedio"}, {"inWay", "shop"}});
}

}  // namespace qm
