/*
 * Offers free coins for a video, with the offer wall as a second choice. A tap on the first button
 * starts the video wait, and update() polls it on each frame until it has an outcome, which pays
 * the coins and removes the dialog. The event prefix is read from the arguments before the view is
 * built, since the first tracked event already needs it.
 */
#include "screens/shop/BillingExit.h"

#include "flow/RewardFlight.h"
#include "host/Analytics.h"
#include "host/HelpFunc.h"
#include "host/Platform.h"
#include "host/VisibleRect.h"
#include "player/finance/FinanceManager.h"
#include "player/save/SaveManager.h"
#include "player/user/UserManager.h"
#include "screens/shop/Store.h"
#include "ui/CloseButton.h"

namespace qm {
namespace {

constexpr int kFreeCoins = 100;
constexpr Vec2 kCounterFromCorner{-350, -80};
constexpr Vec2 kLoneButtonShift{0, -70};

// The coins are credited in the callback handed to the flight. It captures nothing of the dialog,
// so update() may remove the dialog straight after this call. The flight ends 350 left of and 80
// below the top right corner: with the corner at (750, 1334), that is (400, 1254).
void payFreeCoins() {
    showResAct(kType::kFinance::kCoin, cst::VisibleRect::center(), cst::VisibleRect::rightTop() + kCounterFromCorner,
               [] { FinanceManager::getInstance().addValueByFinanceType(kType::kFinance::kCoin, kFreeCoins); });
}

}  // namespace

void BillingExit::initData(const Args& args) { _strEventPrefix = eventPrefixOf(args); }

void BillingExit::initView(const Args&) {
    trackAFB(_strEventPrefix + "coin_window_show");
    _tVideo.setFace(csb().loadingImg, {csb().btnTxt, csb().videoImg});
    // Here the offer wall is not on show, and the panel left alone moves down by 70.
    if (isIOSMobilePlatform() && !SaveManager::getInstance().isCashMode()) {
        csb().btn2->setVisible(false);
        csb().btnContainer2->setVisible(false);
        csb().btnContainer1->moveBy(kLoneButtonShift);
    }
}

void BillingExit::initContrl(const Args&) {
    csb().btn1->onClick([this] { adCLick(); });
    csb().btn2->onClick([this] { giftClick(); });
    wireCloseButton(*this, *csb().closeImg);
}

void BillingExit::update(float dt) {
    Dialog::update(dt);
    const VideoWait::Outcome outcome = _tVideo.update(dt);
    if (outcome == VideoWait::kNothingYet) return;
    const bool watched = outcome == VideoWait::kRewarded;
    trackAFB(_strEventPrefix + (watched ? "coin_ads_success" : "coin_ads_fail"));
    // Only a rewarded outcome counts as a watched video, although the payment below follows every
    // outcome.
    if (watched) trackVideoWatched(krvType::coin);
    // A player for whom no video could be found is paid too.
    payFreeCoins();
    removeFromParent();
}

void BillingExit::adCLick() {
    if (isClosing()) return;
    trackAFB(_strEventPrefix + "coin_ads_click");
    // A tap during the wait is still tracked as a click, but does not start a second wait.
    if (!_tVideo.isWaiting()) _tVideo.start();
}

void BillingExit::giftClick() {
    if (isClosing()) return;
    trackAFB(_strEventPrefix + "coin_task_click");
    removeFromParent();
    if (isMobilePlatform()) host().showIntegralwall(UserManager::getInstance().getUserTable().user_id);
}

}  // namespace qm
