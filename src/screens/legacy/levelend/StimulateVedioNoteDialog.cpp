/*
 * Offers a rewarded video and pays out what it wins, as two dialogs in a row of the same class. An
 * offer face polls for a loaded video, starts it on a tap and waits for the outcome in update. A
 * reward opens a second instance with the collect face, which holds the amount in _nRewardNum
 * until Collect or closing pays it. The jar's offer takes its amount from the open
 * ExtraWordsDialog, and the free hints offer lets the collect face draw one.
 */
#include "screens/legacy/levelend/StimulateVedioNoteDialog.h"

#include <utility>

#include "base/Log.h"
#include "base/Random.h"
#include "data/TableConstant.h"
#include "flow/ScreenRoles.h"
#include "host/HelpFunc.h"
#include "host/VisibleRect.h"
#include "player/finance/FinanceManager.h"
#include "player/save/SaveManager.h"
#include "screens/legacy/levelend/GoldFlyNode.h"
#include "screens/legacy/levelend/LevelRecords.h"
#include "screens/play/Play.h"
#include "ui/CloseButton.h"
#include "ui/Effects.h"

namespace qm {
namespace {

constexpr int kStepShown = 1, kStepRewarded = 2;

ExtraWordsJar* findJar() { return dialogAs<ExtraWordsJar>("ExtraWordsDialog"); }

// Without a coin the argument is nil, which makes the new dialog's initData draw a random amount.
void openCollectFace(Value coin = {}) {
    UIManager::getInstance().showDialogByName("StimulateVedioNoteDialog", kZorder::kNormalDialog,
                                              {{"type", "collectCoins"}, {"coin", coin}});
}

/// The doubled prize takes the place of the jar's own.
void collectDoubledJar() {
    ExtraWordsJar* jar = findJar();
    if (!jar) return;
    // The prize has to be read before the jar's data is refreshed, or the doubled amount could be
    // based on the new state.
    openCollectFace(jar->getPrizeCoins());
    jar->refreshData();
    jar->refreshView();
    UIManager::getInstance().removeDialogByName("ExtraWordsDialog");
    if (DesktopUILayer* hud = currentHud()) hud->checkAndShowExtraWordsButtonEffect();
}

}  // namespace

void StimulateVedioNoteDialog::initData(const Args& args) {
    // A type that matches neither name, or none at all, gives the free hints face.
    _kFace = args["type"] == "collectCoins"      ? Face::kCollect
             : args["type"] == "extrawordsVedio" ? Face::kExtraWords
                                                 : Face::kFreeHints;
    _tVideo = VideoWait({.giveUp = VideoWait::GiveUp::kNever, .endsWhenClosed = _kFace == Face::kFreeHints});
    if (_kFace == Face::kCollect) {
        const auto& range = SaveManager::getInstance()._freeHintCoinNum;
        _nRewardNum =
            args["coin"].isNil()
                ? getRandomNumBetween(range[0], range[1])
                : Value(args["coin"].asNumber() * TableConstant::CONST_WATCH_VEDIO_COIN_TIMES_GOT_ON_EXTRA_CLAIM)
                      .asInt();
    }
    if (_kFace != Face::kExtraWords) cclog("{} start", _kFace == Face::kCollect ? "collectCoins" : "freehintsVedio");
    preloadRewardVideo(channel());
}

void StimulateVedioNoteDialog::initView(const Args&) {
    // The enumerator's number is part of the node's name: kExtraWords is 3 and selects
    // "Image_bg03", so renumbering Face would pick the wrong background.
    _pFace = find("Image_bg0" + std::to_string(static_cast<int>(_kFace)));
    _pFace->setVisible(true);
    // The faces name their widgets alike, and a search by name finds the first.
    _pFace->setLocalZOrder(-1);
    // The collect face stops here: it has no video button to prepare and posts no record of being
    // shown.
    if (_kFace == Face::kCollect) return _pFace->find<Text>("coin_Text")->setString("+" + std::to_string(_nRewardNum));
    showVideoReady(host().getRewardVideoLoadOK(channel()) == 1);
    postVideoRecord(kStepShown);
}

void StimulateVedioNoteDialog::initContrl(const Args&) {
    playSound(strSoundOpenWindow);
    if (_kFace == Face::kCollect)
        return _pFace->find<Button>("Button_collect")->onClick([this] { onCollectClicked(); });
    _pFace->find<Button>("Button_watch")->onClick([this] { onWatchClicked(); });
    // Declining the doubled prize hands over to the jar, which plays its own coin flight. The jar
    // is looked up at the tap, as it may have closed since.
    wireCloseButton(*this, *_pFace->find<Button>("Button_close"), [this] {
        if (ExtraWordsJar* jar = _kFace == Face::kExtraWords ? findJar() : nullptr) jar->playGoldFlayAni();
    });
}

void StimulateVedioNoteDialog::showVideoReady(bool ready) {
    // While no video is ready, this flag keeps update asking for one; once the button is live the
    // asking stops.
    _bCheckSetButton = !ready;
    _pFace->find("animation_jh")->setVisible(!ready);
    auto* watch = _pFace->find<Button>("Button_watch");
    watch->setTitleText(ready ? lang("LANG_WATCH") : "");
    watch->setEnabled(ready);
}

void StimulateVedioNoteDialog::postVideoRecord(int step) const {
    // A free hints offer that is shown posts 2 and 1; a jar offer that is rewarded posts 1 and 2.
    postLevelRecord(kType::kProtoHead::AdVideo, {_kFace == Face::kFreeHints ? 2 : 1, step});
}

void StimulateVedioNoteDialog::onWatchClicked() {
    if (isClosing()) return;
    if (_kFace == Face::kFreeHints) {
        cclog("freehintsVedio paly");
        _pFace->find<Button>("Button_watch")->setTouchEnabled(false);
    }
    _tVideo.start(channel());
    playSound(strSoundButton1);
}

void StimulateVedioNoteDialog::update(float dt) {
    // Closing abandons the wait; the jar has then been told to pay its plain prize.
    if (_kFace == Face::kCollect || isClosing()) return;
    const VideoWait::Outcome outcome = _tVideo.update(dt);
    // The reward comes before the close, so the collect face is requested while this dialog still
    // exists. An outcome without a reward just closes.
    if (outcome == VideoWait::kRewarded) onVideoWatched();
    if (outcome != VideoWait::kNothingYet) closeSelf();
    if (_bCheckSetButton && host().getRewardVideoLoadOK(channel()) == 1) showVideoReady(true);
}

void StimulateVedioNoteDialog::onVideoWatched() {
    if (_kFace == Face::kFreeHints) {
        SaveManager::getInstance().addFreeHintsCount();
        openCollectFace();
    } else {
        collectDoubledJar();
    }
    postVideoRecord(kStepRewarded);
}

void StimulateVedioNoteDialog::onCollectClicked() {
    _pFace->find<Button>("Button_collect")->setTouchEnabled(false);
    playSound(strSoundButton1);
    // Taking the amount out leaves 0 behind, so onClose cannot pay it again. With 40 coins, pay
    // carries 40 and onClose then adds 0.
    const int coins = std::exchange(_nRewardNum, 0);
    // The coins are held by value and the dialog weakly, because the flight may end after the
    // dialog has gone; the credit must happen regardless.
    const auto pay = [coins, dialog = Weak(this)] {
        FinanceManager::getInstance().addValueByFinanceType(kType::kFinance::kCoin, coins);
        if (dialog) dialog->closeSelf();
    };
    DesktopUILayer* hud = currentHud();
    // Without a HUD there is nothing to fly to, so the coins are credited at once.
    if (!hud) return pay();
    hud->showFlyFramesAnimation<GoldFlyNode>(cst::VisibleRect::center(), hud->getIconPosOnScreen(), pay, coins);
}

// The video has been watched and the jar emptied by now, so leaving without Collect must not forfeit the coins.
void StimulateVedioNoteDialog::onClose() {
    // On the offer faces the amount stays 0, so closing them adds nothing.
    FinanceManager::getInstance().addValueByFinanceType(kType::kFinance::kCoin, std::exchange(_nRewardNum, 0));
}

}  // namespace qm
