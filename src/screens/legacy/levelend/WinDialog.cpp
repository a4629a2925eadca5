/*
 * Shows the result of a cleared level and leads the player on to the next one. Opening it reports
 * the clear; when the entry clip finishes, the follow-up dialogs are requested, and taps are
 * ignored while one of them is open. A tap then opens the gift if there is one, and a later tap
 * closes the curtain and moves to the next section. The slot machine sends its prize back through
 * setCoinsNum, and a watched video multiplies that amount.
 */
#include "screens/legacy/levelend/WinDialog.h"

#include <fmt/format.h>

#include "data/Language.h"
#include "data/TableConstant.h"
#include "data/levels/LevelRows.h"
#include "flow/Curtain.h"
#include "flow/GamingManager.h"
#include "flow/LevelEnd.h"
#include "flow/SceneManager.h"
#include "flow/ads/AdPolicy.h"
#include "host/HelpFunc.h"
#include "player/save/SaveManager.h"
#include "screens/common/Milestones.h"
#include "screens/legacy/levelend/LevelRecords.h"
#include "screens/play/Play.h"
#include "ui/Effects.h"
#include "ui/UIManager.h"

namespace qm {
namespace {

constexpr int kVideoFactor = TableConstant::CONST_WATCH_VEDIO_COIN_TIMES_GOT_ON_SLOTS;
constexpr int kVideoPlaceLevelClear = 3, kVideoStageRewarded = 2;

/// Taps wait until these have gone.
constexpr const char* kFollowUps[] = {"SalesPackageDialog", "DailyBonusDialog", "AchievementDialog",
                                      "TigerMachineDialog", "RateAppDialog"};

/// Each of the first levels, then every fifth, then every tenth.
bool isReportedLevel(int number) { return number % (number < 10 ? 1 : number < 50 ? 5 : 10) == 0; }

}  // namespace

void WinDialog::initData(const Args&) {
    // This may be null, so later uses test it first or rely on a condition that already did.
    _pCurSectionInfo = GamingManager::getInstance()._pSectionInfo;
    SaveManager::getInstance().saveSectionsTryNumAdd();
    preloadRewardVideo();
}

void WinDialog::initView(const Args& args) {
    const bool result = args["result"].asBool();
    const bool isChapterClear = result || (_pCurSectionInfo && _pCurSectionInfo->FirstReward.contains("coin"));
    // A gift needs both ends of a coin range. This test is also what lets openSlotMachine use the
    // section and read range[0] and range[1] without checks.
    const bool hasGift = result && _pCurSectionInfo && _pCurSectionInfo->TigerRandomRange.size() == 2;

    csb().levelclear_pic_03->setSpriteFrame(fmt::format("WinDialogViewRes1/PJ_{}_{}.png", isChapterClear ? "CC" : "CL",
                                                        SaveManager::getInstance()._strLanguageLibTypeFlag));
    csb().Ddaily_xiao_1->setVisible(hasGift);
    csb().Text_box->setString(lang("LANG_RECEIVED_PACKAGE"));
    csb().Text_tip->setString(lang(hasGift ? "LANG_TAP_TO_OPEN_THE_PACKAGE" : "LANG_TAP_TO_CONTINUE"));
    csb().timeline().play(isChapterClear ? "born1" : "born");
}

void WinDialog::initContrl(const Args&) {
    playSound(strSoundClear);
    csb().timeline().setFrameEventCallFunc([this](const std::string& event) { onFrameEvent(event); });
    if (_pCurSectionInfo) reportClear();
    csb()._pButtonVedio->onClick([this] {
        // Hiding the button prevents a second start; update goes on polling the video while it is
        // hidden.
        csb()._pButtonVedio->setVisible(false);
        _tVideo.start();
    });
}

void WinDialog::reportClear() const {
    const SectionRow& level = *_pCurSectionInfo;
    ++SceneManager::getInstance()._nNormalSectionsPassNum;
    std::optional<LevelEndEvent> event;
    // Levels 7, 45 and 60 get an event, while 47 and 55 are reported without one.
    if (isReportedLevel(level.Name)) event = LevelEndEvent{fmt::format("overNormalLevel_{}", level.Name), "normalMode"};
    reportLevelEnd(level.ID, event);
}

void WinDialog::onFrameEvent(const std::string& event) {
    // Once the loop plays, its events are ignored, or the follow-up dialogs would be requested
    // again on each round.
    if (isLooping() || !eventHas(event, "finish")) return;
    // The loop has to match the entry clip that initView chose: "born" leads to "loop", "born1" to
    // "loop1".
    csb().timeline().play(csb().timeline().getCurrentClip() == "born" ? "loop" : "loop1", true);
    if (!_pCurSectionInfo) return;

    const SaveManager& save = SaveManager::getInstance();
    if (_pCurSectionInfo->ID == TableConstant::CONST_DAILYBONUS_SECTION_ID && !save.isDailyBonusActived()) {
        UIManager::getInstance().showDialogByName("DailyBonusDialog");
    }
    showSectionMilestoneIfReached();
    if (!save.getRatedAppFlag() && _pCurSectionInfo->needAppEvaluate == 1)
        UIManager::getInstance().showDialogByName("RateAppDialog");
}

void WinDialog::onTouchEnded(const Touch& touch) {
    const Button& video = *csb()._pButtonVedio;
    // A tap on the visible button must not also leave the screen, even while the button is
    // disabled and waiting for a video.
    if (video.isVisible() && video.getWorldBoundingBox().contains(touch.location)) return;
    if (std::ranges::any_of(kFollowUps,
                            [](const char* name) { return UIManager::getInstance().getDialogByName(name); }))
        return;
    // The gift's visibility doubles as the mark that it is unopened, so it takes one tap before
    // the player can continue.
    if (csb().Ddaily_xiao_1->isVisible()) return openSlotMachine();
    // With no section being played there is no next one to go to, so the dialog closes without
    // curtain or advertisement.
    if (!currentSection()) return closeSelf();

    // The dialog may be gone by the time the curtain has closed, hence the weak reference; the
    // move to the next section happens either way.
    closeCurtain([dialog = Weak(this)] {
        showInterADS(kType::kADSPosition::clearLevelNormal);
        GamingManager::getInstance().toCurNextSection();
        if (dialog) dialog->closeSelf();
    });
}

void WinDialog::openSlotMachine() {
    // Hidden before the slot machine opens, so that the next accepted tap continues instead of
    // offering the gift twice.
    csb().Ddaily_xiao_1->setVisible(false);
    csb().Text_tip->setString(lang("LANG_TAP_TO_CONTINUE"));
    const std::vector<int>& range = _pCurSectionInfo->TigerRandomRange;
    UIManager::getInstance().showDialogByName(
        "TigerMachineDialog", kZorder::kNormalDialog,
        {{"randomStart", range[0]}, {"randomFinish", range[1]}, {"needShowButtonVedioOnClose", true}});
}

void WinDialog::setCoinsNum(int num) {
    // The number is kept as well as shown, because payVideoBonus calculates from it.
    _nCoins = num;
    csb().levelclear_diban01->setVisible(true);
    csb().coin_num->setString("+" + std::to_string(num));
}

void WinDialog::update(float dt) {
    // A video that was ready may be taken by another screen or expire, so readiness is asked again every frame.
    if (const Button& video = *csb()._pButtonVedio; video.isVisible()) {
        const bool ready = host().getRewardVideoLoadOK(1) == 1;
        // The widgets are touched just when readiness changes, not every frame.
        if (ready != video.isEnabled()) showVideoReady(ready);
    }
    if (_tVideo.update(dt) == VideoWait::kRewarded) onVideoWatched();
}

void WinDialog::showVideoReady(bool ready) {
    csb().Sprite_loading->setVisible(!ready);
    csb()._pButtonVedio->setTitleText(ready ? lang("LANG_DOUBLE_GIFT") : "");
    csb()._pButtonVedio->setEnabled(ready);
}

void WinDialog::onVideoWatched() {
    trackVideoWatched(krvType::coin);
    postLevelRecord(kType::kProtoHead::AdVideo, {kVideoPlaceLevelClear, kVideoStageRewarded});
    // Marked before the animation starts, so that the bonus is already due if the dialog closes
    // before showAndPay runs.
    _bBonusOwed = true;
    const auto showAndPay = [this] {
        // The bonus must be paid before the total is replaced. With 50 coins and a factor of 2 it
        // pays 50 and the label then shows +100; in the reverse order it would pay 100.
        payVideoBonus();
        setCoinsNum(_nCoins * kVideoFactor);
    };
    // The label shrinks to nothing first, so the number changes while it cannot be seen.
    csb().coin_num->runAction(act::sequence(act::delay(0.2f), act::scaleTo(0.2f, 0), act::call(showAndPay),
                                            act::ease(Ease::kBackOut, act::scaleTo(0.5f, 1))));
}

// Also at closing, so that a player who leaves during the label's animation has not watched for nothing.
void WinDialog::payVideoBonus() {
    // The slot machine has already paid the prize once, so just the remaining multiples are due
    // here.
    if (std::exchange(_bBonusOwed, false)) payLevelCoins(_nCoins * (kVideoFactor - 1), kType::kGetGoldType::overLevel);
}

}  // namespace qm
