/*
 * Builds the shop page as one scrolling list, bundles above coin packs, with the two balances on
 * top. The page opens with a short list, and the More button calls updateScrollViewInfo() again to
 * rebuild it in full. Balances are written once at the start and again on each finance event.
 * Leaving the page opens the BillingExit offer, and brings back the advertising banner that
 * initView() hid if the session is the main or the gaming one.
 */
#include "screens/shop/GameShopNew.h"

#include "flow/SceneManager.h"
#include "flow/ads/AdPolicy.h"
#include "host/HelpFunc.h"
#include "host/VisibleRect.h"
#include "screens/common/TopBar.h"
#include "screens/shop/GameShopItems.h"
#include "ui/UIManager.h"

namespace qm {
namespace {

constexpr float kHeaderHeight = 130;
constexpr float kMoreNotchRelief = 20;
// A step of 339 for rows 344 high, so neighbouring bundles overlap by 5.
constexpr float kBundleStep = GameShopItem1::kHeight - 5;
constexpr float kGroupGap = 10;
constexpr float kPackGap = 16;
constexpr float kPackStep = GameShopItem2::kHeight + kPackGap;

}  // namespace

void GameShopNew::initView(const Args&) {
    host().hideADBanner();
    touchListener().swallow = true;
    avoidNotch();
    showMoneyIcon(*csb()._pMoneyPic, *csb()._pDiamondPic);
    updateFinance();
    updateScrollViewInfo(true);
}

void GameShopNew::initContrl(const Args&) {
    csb()._pButtonMore->onClick([this] { onBtnMoreClicked(); });
    csb()._pButtonBack->onClick([this] { onBtnBackClicked(); });
    listenTo(kType::kEvent::kFinanceUpdate, [this] { updateFinance(); });
}

void GameShopNew::avoidNotch() {
    const float notch = notchOffset();
    // Without this return, the More button would rise by its relief of 20 on a screen that has no
    // notch.
    if (notch <= 0) return;
    csb()._pList->moveBy({0, -notch});
    csb()._pLeftTop->moveBy({0, -notch});
    csb()._pRightTop->moveBy({0, -notch});
    // More moves down less than the rest: for a notch of 50 it moves 30, the others 50.
    csb()._pButtonMore->moveBy({0, kMoreNotchRelief - notch});
}

void GameShopNew::updateScrollViewInfo(bool isFirst) {
    using namespace kGameShopType;
    const int bundles = isFirst ? kPackage::SUPER_BUNDLE : kPackage::ULTIMATE_BUNDLE;
    const int packs = isFirst ? kCoin::COIN_TYPE2 : kCoin::COIN_TYPE6;
    // The last pack has no gap below it. Two packs take 2 * 176 - 16 = 336, and with two bundles
    // the whole list is 2 * 339 + 10 + 336 = 1024 high.
    const float packsHeight = packs * kPackStep - kPackGap;
    const float height = bundles * kBundleStep + kGroupGap + packsHeight;

    ScrollView& list = *csb()._pList;
    const float width = list.getContentSize().width;
    SceneNode& content = *list.getInnerContainer();
    // The second call starts from an empty list too; otherwise the first rows would stay under the
    // new ones.
    content.removeAllChildren();
    // The short list is exactly as high as its rows, so there is nothing to scroll. The full one
    // takes the screen height less the header and the notch, by which avoidNotch() has moved the
    // list down.
    list.setContentSize({width, isFirst ? height : cst::VisibleRect::height() - kHeaderHeight - notchOffset()});
    list.setInnerContainerSize({width, height});
    list.setBounceEnabled(!isFirst);
    csb()._pButtonMore->setVisible(isFirst);

    for (int index = 0; index < bundles; ++index) {
        Node* row = content.addChild(Node::create<GameShopItem1>({{"packageType", index + 1}}));
        row->setName("bundle_" + std::to_string(index + 1));
        // Positions are row centres, measured from the bottom of the content. In a height of 1024
        // the two bundles stand at 852 and 513.
        row->setPosition({width / 2, height - index * kBundleStep - GameShopItem1::kHeight / 2});
    }
    for (int index = 0; index < packs; ++index) {
        Node* row = content.addChild(Node::create<GameShopItem2>({{"coinType", index + 1}}));
        row->setName("pack_" + std::to_string(index + 1));
        // Packs are placed from their own group's height, so the last one ends at the bottom: with
        // 336 for two packs, the centres are 256 and 80.
        row->setPosition({width / 2, packsHeight - index * kPackStep - GameShopItem2::kHeight / 2});
    }
}

void GameShopNew::updateFinance() {
    showBalance(*csb()._pGoldNum, kType::kFinance::kCoin);
    showBalance(*csb()._pDiamondNum, kType::kFinance::kMoney);
}

void GameShopNew::onBtnBackClicked() {
    UIManager::getInstance().showDialogByName("BillingExit");
    const kType::kSession session = SceneManager::getInstance().getCurSession();
    if (session == kType::kSession::kMain || session == kType::kSession::kGaming) showADBanner();
    removeFromParent();
}

}  // namespace qm
