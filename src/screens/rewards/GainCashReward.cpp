/*
 * Shows the prize that the base class fetched, as coins or as money, and pays it after a watched
 * video. The ways out stay hidden at first.
 */
#include "screens/rewards/GainCashReward.h"

#include "host/Analytics.h"

namespace qm {

void GainCashReward::initData(const Args& args) {
    // Fills _tPrize, which initView reads, so this call cannot be dropped.
    CashOfferDialog::initData(args);
    _posTarget = flightTargetOf(args);
}

void GainCashReward::initView(const Args&) {
    csb().find<Text>("cashNum")->setString((_tPrize.isCoins ? "+ " : "$") + numberText(_tPrize.amount));
    csb().find("coins")->setVisible(_tPrize.isCoins);
    csb().find("banknotes")->setVisible(!_tPrize.isCoins);
    holdBack({"noBtn", "noThanks", "Button_3"});
}

void GainCashReward::initContrl(const Args&) {
    for (const char* name : {"noBtn", "Button_3"}) csb().find<Button>(name)->onClick([this] { closeView(); });
}

void GainCashReward::onButtonVedioClicked() {
    trackAFB("reward_play_get");
    _tVideo.start();
}

void GainCashReward::onVideoWatched() {
    trackAFB("reward_play_video_success");
    // Paid before closeView(), and even when the dialog is closing already.
    payPrize(belowCenter(), _posTarget);
    closeView();
}

}  // namespace qm
