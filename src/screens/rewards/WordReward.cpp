/*
 * Shows a closed box, offers its prize for a video, then pays it and shows the box open for two
 * seconds before closing. While isShowWordReward is set the level is held, so both closeSelf() and
 * onClose() clear it.
 */
#include "screens/rewards/WordReward.h"

#include "host/Analytics.h"
#include "host/VisibleRect.h"
#include "player/save/SaveManager.h"
#include "ui/ArgValues.h"
#include "ui/Effects.h"

namespace qm {
namespace {

constexpr float kOpenedSeconds = 2;

void letLevelEnd() { SaveManager::getInstance().isShowWordReward = false; }

}  // namespace

// The base runs first because the default target reads _tPrize. That target lies 100 below the top
// right corner and 300 to its left for coins, otherwise 100.
void WordReward::initData(const Args& args) {
    CashOfferDialog::initData(args);
    _posTarget = asPoint(args["beginPos"], cst::VisibleRect::rightTop() - Vec2{_tPrize.isCoins ? 300 : 100, 100});
    trackAFB("box_open");
    SaveManager& save = SaveManager::getInstance();
    // Counts each box as closed unpaid from the start; openRewArd() sets the count back to 0.
    // Three boxes left in a row make 3, and a fourth that is paid goes to 4 and then 0.
    save.setCloseWordRewardCount(save.closeWordRewardCount + 1);
}

void WordReward::initView(const Args&) {
    showBox(false);
    const bool isCashMode = SaveManager::getInstance().isCashMode();
    // Just one of the three pictures shows: coins, or else one of two by cash mode.
    csb().find("Sprite_8")->setVisible(_tPrize.isCoins);
    csb().find("Sprite_9")->setVisible(!_tPrize.isCoins && isCashMode);
    csb().find("Sprite_10")->setVisible(!_tPrize.isCoins && !isCashMode);
    csb().find<Text>("Text_3")->setString("+ " + numberText(_tPrize.amount));
    holdBack({"noBtn", "noThanks"});
}

void WordReward::initContrl(const Args&) {
    csb().find<Button>("noBtn")->onClick([this] { closeView(); });
}

// A press during the wait only shows the spinner and does not start a second video.
void WordReward::onButtonVedioClicked() {
    trackAFB("reward_play_get");
    if (_tVideo.isWaiting()) return _tVideo.showSpinner();
    _tVideo.start();
    trackAFB("box_open_get");
}

void WordReward::onVideoWatched() {
    trackAFB("reward_play_video_success");
    trackAFB("box_open_video_success");
    openRewArd();
}

// The prize is paid before the opened box is shown, so it does not depend on the delayed close.
void WordReward::openRewArd() {
    payPrize(cst::VisibleRect::center(), _posTarget);
    SaveManager::getInstance().setCloseWordRewardCount(0);
    SaveManager::getInstance().addDayCashShowCount(1);
    showBox(true);
    performWithDelay(
        *this, [this] { closeView(); }, kOpenedSeconds);
}

void WordReward::showBox(bool opened) {
    csb().find("idleNode")->setVisible(!opened);
    csb().find("btnNode")->setVisible(!opened);
    csb().find("openNode")->setVisible(opened);
}

// The level is released as soon as closing begins, before the base does its part.
void WordReward::closeSelf() {
    letLevelEnd();
    Dialog::closeSelf();
}

// A dialog that is taken down with its session never hears closeSelf.
void WordReward::onClose() { letLevelEnd(); }

}  // namespace qm
