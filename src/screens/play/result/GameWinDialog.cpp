/*
 * Settles a cleared level when the result opens, then waits for the player to leave. initView()
 * grants the brilliance, offers coins for a video, draws the progress and, at a chapter's end,
 * plays the box whose frame event opens the chapter's reward. The next button pays energy first
 * and leaves when that is done, while the home button leaves at once. `_isMoney` carries the
 * chapter's end from showProgress() to the box, and `_bLeaving` blocks further presses on next and
 * the box's reward panel.
 */
#include "screens/play/result/GameWinDialog.h"

#include <algorithm>

#include "data/Language.h"
#include "engine/layout/TextsAhead.h"
#include "engine/widgets/Panel.h"
#include "flow/Curtain.h"
#include "flow/GamingManager.h"
#include "flow/LevelStart.h"
#include "flow/LuckyCardRules.h"
#include "flow/RewardFlight.h"
#include "flow/SceneManager.h"
#include "flow/ads/AdPolicy.h"
#include "flow/cash/CashConfig.h"
#include "host/Analytics.h"
#include "host/HelpFunc.h"
#include "host/VisibleRect.h"
#include "player/finance/FinanceManager.h"
#include "player/save/SaveManager.h"
#include "player/user/UserProperties.h"
#include "screens/common/CashReminder.h"
#include "screens/common/CounterButtons.h"
#include "ui/ArgValues.h"
#include "ui/Effects.h"

namespace qm {

namespace {

using kType::kFinance;

constexpr int kResultsWithTip = 3;
constexpr float kCountUpStep = 0.05f;

// Starts at `from` and adds one per step: from 12 with 3 steps it shows 12, then 13, 14 and 15 at
// intervals of 0.05 seconds. The end value is therefore `from` plus `steps`.
void countUp(Label& label, int from, int steps) {
    label.setString(std::to_string(from));
    auto step = [&label, shown = from]() mutable { label.setString(std::to_string(++shown)); };
    label.runAction(act::repeat(act::after(kCountUpStep, step), steps));
}

void enterNextLevel() {
    showInterADS(kType::kADSPosition::clearLevelNormal);
    // The result of the first ad request decides whether the second is made, so the order of these
    // two lines matters.
    if (host().getInterVideoResult() != 1) showAdFunc();
    GamingManager::getInstance().toCurNextSection();
}

}  // namespace

void renderResultTextsAhead() {
    // The brilliance counter is a layout of its own, which awardBrilliance() hangs under
    // brillianceNode, so it has to be named here beside the dialog's.
    renderTextsAhead("GameWinDialogView.csb", {{"brillianceNode", "BrillianceNode.csb"}});
    renderTextsAhead("MoneyDialogView.csb");
}

void GameWinDialog::initView(const Args&) {
    const auto level = GamingManager::getInstance()._pSectionInfo;
    if (!level) {
        // The dialog lives on until the action removes it, and in that time this flag makes
        // nextLvClick() do nothing.
        _bLeaving = true;
        setVisible(false);
        return runAction(act::removeSelf());
    }
    auto& save = SaveManager::getInstance();
    save.setLevelOpenMoneyReward(0);
    preloadRewardVideo();
    trackAFB("word_level_pass");
    save.setOpenLevelId(0);

    // Raised before awardBrilliance() compares it with kResultsWithTip. A count that starts at 0
    // reads 1, 2 and 3 in the first three results, which show the tip in cash mode, and 4 in the
    // next, which does not.
    save.addWinShowTipCount(1);
    trackAFB("brilliance_pass_show");
    // Even a level without praise is worth one point.
    const int brilliance = std::max(save.levelBrilliance, 1);
    offerBonus(brilliance);
    awardBrilliance(brilliance);

    csb()._pButtonHome->onClick([this] { leaveForHome(); });
    csb()._pButtonNext->onClick([this] { nextLvClick(); });
    setUpTopBar();
    showProgress(*level);
    // Relies on showProgress() having just set `_isMoney`. At a chapter's end neither the ad nor
    // the first level's reward opens here, because the box leads to the chapter's reward.
    if (!_isMoney) {
        if (level->ChapterID == 1 && level->SectionIndex == 1) checkChapterOver();
        showOpeningAd();
    }
    setUpBox();

    host().receiveCommonTGAData(getTgaConfig());
    commonFadeAction(csb()._pButtonNext);
    if (resultOpensLuckyCard(level->Name, save.luckyCardTime)) host().showLuackCard();
    makeRoomForBanner();
    // The board stands still under the veil while it fades in, and so is not drawn again every frame.
    csb().find<Panel>("veil")->setStillBeneath(true);
    csb().timeline().play("born");
    csb().find<LayoutNode>("confetti")->getTimeline().play("burst");
}

void GameWinDialog::update(float dt) {
    csb()._tEnergy.refresh();
    if (_tBonusVideo.update(dt) == VideoWait::kRewarded) payBonus();
}

void GameWinDialog::awardBrilliance(int earned) {
    auto& save = SaveManager::getInstance();
    auto& finance = FinanceManager::getInstance();
    LayoutNode* counter = csb()._pBrillianceHolder->addChild(loadLayout("BrillianceNode.csb"));
    counter->getTimeline().play("animation0", true);
    csb().find<Text>("gain")->setString("+" + std::to_string(earned));
    counter->find("tip")->setVisible(save.isCashMode() && save.winShowTipCount <= kResultsWithTip);
    // The balance must be read before the next line adds to it: with 40 in stock and 3 earned the
    // counter runs from 40 to 43, but read afterwards it would run from 43 to 46.
    countUp(*counter->find<Text>("Text_1"), finance.getCount(kFinance::kBrilliance), earned);
    trackTGAAdd("total_brilliance", finance.addValueByFinanceType(kFinance::kBrilliance, earned));
    save.clearBrilliance();
}

void GameWinDialog::offerBonus(int brilliance) {
    const LevelCoinReward config = getLevelCoinReward();
    // A fixed part plus a part per point: 20 coins, 5 per point and 3 points give 35. The sum is
    // kept in the member so that payBonus() pays exactly what the button promised.
    coinNum = config.coin_level_num + config.brilliance_coin * brilliance;
    csb()._pBonusText->setString("+" + std::to_string(coinNum));
    csb()._pButtonBonus->setVisible(config.coin_reward == 1);
    csb()._pButtonBonus->onClick([this] { requestBonusVideo(); });
    _tBonusVideo.setFace(csb().find("FileNode_1"), {csb().find("bonusIcon"), csb().find("bonusLabel")});
    if (config.coin_reward == 1) trackAFB("level_coin_show");
}

void GameWinDialog::showProgress(const SectionRow& level) {
    const int count = GamingManager::getInstance().getChapterLevelCount(level.ChapterID);
    csb()._pTitle->setString(lang("LANG_NORMAL_SECTION_TITLE") + " " + std::to_string(level.Name));
    csb()._pProgressText->setString(std::to_string(level.SectionIndex) + " / " + std::to_string(count));
    // Level 3 of 12 fills 25 percent. A chapter with no levels counted shows a full bar instead of
    // dividing by zero.
    csb()._pProgressBar->setPercent(count > 0 ? 100.f * level.SectionIndex / count : 100);
    csb()._pNextLevel->setString("Level " + std::to_string(level.Name + 1));
    updateCashReminder(level.Name + 1);
    // SectionIndex counts from 1, so it equals the number of levels at the chapter's last one.
    _isMoney = level.SectionIndex == count;
    if (_isMoney) csb().find<Text>("headline")->setString(lang("LANG_RESULT_CHAPTER_COMPLETE"));
}

void GameWinDialog::setUpTopBar() {
    for (const char* corner : {"leftTop", "rightTop"}) csb().find(corner)->moveBy({0, -notchOffset()});
    // Draws the balances once now; the listener below takes care of later changes.
    updateFinance();
    listenTo(kType::kEvent::kFinanceUpdate, [this] { updateFinance(); });
    showMoneyIcon(*csb()._pMoneyIcon, *csb().find("diamond"));
    wireMoneyButton(*csb().find<Button>("ButtonMonty"), *csb().find("moneyCounter"), *csb()._pMoneyIcon,
                    "pass_dollar_click");
    wireCoinButton(*csb().find<Button>("coin_btn"), *csb().find("Image_bg"), "pass_coin_click", "gamewin");
}

void GameWinDialog::setUpBox() {
    LayoutNode& box = *csb()._pBox;
    const bool isCashMode = SaveManager::getInstance().isCashMode();
    if (isCashMode) {
        box.find<ImageView>("Sprite_0")->loadTexture("CommonRes5/img_money_turn.png");
        box.find<ImageView>("Sprite_1")->loadTexture("CommonRes5/money160x160_00000.png");
    }
    if (!_isMoney) return;
    // Set before the timeline starts, so that its event cannot pass unheard.
    box.getTimeline().setFrameEventCallFunc([this](const std::string& event) { openMoneyPanel(event); });
    box.getTimeline().play(isCashMode ? "act3" : "act1");
}

void GameWinDialog::makeRoomForBanner() {
    const Vec2 lift{0, showBannerAndGetLift()};
    csb().find("img_loading_1_2")->moveBy(lift);
    csb()._pButtonNext->moveBy(lift);
}

void GameWinDialog::updateFinance() {
    csb()._tEnergy.refresh();
    showBalance(*csb()._pCoinText, kFinance::kCoin);
    showBalance(*csb()._pMoneyText, kFinance::kMoney);
}

void GameWinDialog::requestBonusVideo() {
    // One wait at a time, and so one click event for each video asked for.
    if (_tBonusVideo.isWaiting()) return;
    _tBonusVideo.start();
    trackAFB("level_coin_click");
}

void GameWinDialog::payBonus() {
    const Vec2 besideButton{cst::VisibleRect::width() - 60, cst::VisibleRect::height() / 2 - 500};
    // The coins are credited by the callback given to the flight. It holds a copy of the amount,
    // so it needs nothing from the dialog, which may have closed by then.
    showManyResAct(kFinance::kCoin, besideButton, centerOnScreen(*csb()._pCoinIcon),
                   [coins = coinNum] { FinanceManager::getInstance().addValueByFinanceType(kFinance::kCoin, coins); });
    trackAFB("level_coin_video_success");
    // With the button gone no second video can be asked for on this result.
    csb()._pButtonBonus->setVisible(false);
    csb().find("bonusPaid")->setVisible(true);
}

// Each opening animation reports an event of its own name and is followed by its looping partner:
// "act1" leads to "act2", and in cash mode "act3" leads to "act4". Other events are ignored.
void GameWinDialog::openMoneyPanel(const std::string& event) {
    if (event != "act1" && event != "act3") return;
    // No panel opens once the player is leaving, as nextLvClick() has cleared the dialogs by then.
    if (!_bLeaving) checkChapterOver();
    _isMoney = false;
    csb()._pBox->getTimeline().play(event == "act1" ? "act2" : "act4", true);
}

// Tests nothing itself; the callers decide when a reward is due, which is after the first level of
// chapter 1 or when the box opens.
void GameWinDialog::checkChapterOver() {
    UIManager::getInstance().showDialogByName("MoneyDialog", kZorder::kNormalDialog,
                                              {{"rewardType", kFinance::kMoney},
                                               {"count", GamingManager::getInstance().getStageReward()},
                                               {"beginPos", pointValue(centerOnScreen(*csb()._pMoneyIcon))}});
}

void GameWinDialog::nextLvClick() {
    if (_bLeaving) return;
    const Vec2 energyIcon = centerOnScreen(*csb()._pEnergyIcon);
    // Returns before `_bLeaving` is set, so that resumeLevelStart() can come through here again
    // once the player has energy.
    if (FinanceManager::getInstance().getCount(kFinance::kStrength) <= 0) return offerEnergyForLevel(energyIcon);
    // From here on a repeated press is refused, so the energy is asked for once. The level itself
    // is entered later, when the payment calls leaveForNextLevel().
    _bLeaving = true;
    UIManager::getInstance().removeAllDialogs();
    trackAFB("energy_consume");
    csb()._pButtonNext->stopAllActions();
    csb()._pButtonNext->setTouchEnabled(false);
    csb().find("touchGuard")->setVisible(true);
    payEnergyForNewestLevel(energyIcon, centerOnScreen(*csb().find("btn_life_29")),
                            bind([this] { leaveForNextLevel(); }));
}

void GameWinDialog::leaveForNextLevel() {
    // The back key may have set out for home while the energy flew. The level stays paid for.
    if (UIManager::getInstance().isLayerShowing("TranslateLayer") || SceneManager::getInstance().isSwitching()) return;
    // The dialog may be gone after this line, so the curtain is given a free function that uses no
    // member.
    removeFromParent();
    closeCurtain(enterNextLevel);
}

void GameWinDialog::leaveForHome() {
    // The rest of the way home goes through the host and the managers, so nothing after the
    // removal needs a member.
    host().hideADBanner();
    removeFromParent();
    UIManager::getInstance().removeAllDialogs();
    SceneManager::getInstance().gotoSession(kType::kSession::kMain);
}

}  // namespace qm
