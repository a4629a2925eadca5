/*
 * Puts the offer to go on for coins to the player and passes the choice to one of two callbacks.
 * Either way out runs through answer, which locks the buttons, calls back and closes. A player who
 * is short of coins is sent to the shop instead, and the offer stays open behind it without having
 * called back.
 */
#include "screens/challenge/ContinuePlayDialog.h"

#include "data/TableConstant.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "player/finance/FinanceManager.h"
#include "ui/Effects.h"
#include "ui/UIManager.h"

namespace qm {

using TableConstant::CONST_CONTINUE_PLAY_COIN_COST;

void ContinuePlayDialog::initData(const Args& args) {
    _funcOKCallBack = args["okCallBack"].asCallback();
    _funcCancelCallBack = args["cancelCallBack"].asCallback();
}

void ContinuePlayDialog::initView(const Args&) {
    // The blanks leave room for the coin.
    csb()._pButtonNum->setTitleText("    " + std::to_string(CONST_CONTINUE_PLAY_COIN_COST));

    const Size panel = csb()._pImageBG->getContentSize();
    auto* prince = csb()._pImageBG->addChild(std::make_unique<SkeletonAnimation>("FH_boy"), kZorder::kPrinceLayer);
    prince->setPosition({panel.width / 6, panel.height / 2.6f});
    prince->setAnimation("stand", true);
}

void ContinuePlayDialog::initContrl(const Args&) {
    csb()._pButtonNum->onClick([this] { onButtonNumClicked(); });
    csb()._pButtonClose->onClick([this] { answer(_funcCancelCallBack); });
    playSound(strSoundOpenWindow);
}

void ContinuePlayDialog::onButtonNumClicked() {
    if (FinanceManager::getInstance().isEnoughForCost(kType::kFinance::kCoin, CONST_CONTINUE_PLAY_COIN_COST)) {
        answer(_funcOKCallBack);
    } else if (!isClosing()) {
        // answer makes this check of isClosing for itself; here it keeps a late tap from opening
        // the shop over a dialog that is going away.
        UIManager::getInstance().showDialogByName(
            "ShopDialog", kZorder::kNormalDialog,
            {{"openWay", strTrackGameSessionPassiveGotoShop}, {"desc", "hintCoinNotEnough"}});
    }
}

void ContinuePlayDialog::answer(const Callback& callback) {
    // Both buttons stay on screen through the pop-out, and a player who has paid must not lose by a stray tap.
    if (isClosing()) return;
    csb()._pButtonNum->setTouchEnabled(false);
    csb()._pButtonClose->setTouchEnabled(false);
    // The callback is a reference to a member, so it must run while the dialog still exists.
    callback();
    closeSelf();
    playSound(strSoundCloseWindows);
}

}  // namespace qm
