/*
 * Shows how a challenge level ended and leads on to the next step. initData takes the lives and
 * the level first, because everything shown depends on them. The opening animation's "finish"
 * event then moves the phase from opening to waiting; from there update fills the bar and pops the
 * medal, and the first tap starts the leaving. Without a level the tap just closes the dialog.
 */
#include "screens/challenge/WinChallengeDialog.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/Language.h"
#include "data/Sounds.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "flow/Curtain.h"
#include "flow/LevelEnd.h"
#include "flow/ads/AdPolicy.h"
#include "player/save/SaveManager.h"
#include "screens/challenge/ChallengeChain.h"
#include "screens/common/Milestones.h"
#include "ui/Effects.h"

namespace qm {
namespace {

// A rise of 25 takes 1.25 seconds.
constexpr float kPercentPerSecond = 20;

int coinRewardOf(const SectionRow& level) {
    const auto coins = level.FirstReward.find(nameOf(kType::kFinance::kCoin));
    return coins == level.FirstReward.end() ? 0 : coins->second;
}

/// From 1. A dated challenge's chapter is its day.
int placeInChain(const SectionRow& level) {
    return GamingManager::getInstance()._bDated ? level.SectionIndex : level.ChapterID;
}

}  // namespace

void WinChallengeDialog::initData(const Args&) {
    const GamingManager& gaming = GamingManager::getInstance();
    // Stays null in other modes, and later steps test for that.
    if (gaming._kMode == kType::kMode::kChallenge) _pCurSectionInfo = gaming._pSectionInfo;
    _nLives = challengeLives();
    // isWon reads _nLives, so the lives must be stored before this.
    _pBornAnimationName = isWon() ? "born" : "born1";
    _pLoopAnimationName = isWon() ? "loop" : "loop1";
    SaveManager::getInstance().saveSectionsTryNumAdd();
}

void WinChallengeDialog::initView(const Args&) {
    showDate();
    csb()._pTextCoinNum->setString(
        fmt::format("+{}", _pCurSectionInfo && isWon() ? coinRewardOf(*_pCurSectionInfo) : 0));
    showProgress();
    csb().timeline().play(_pBornAnimationName);
    showPrince();
}

void WinChallengeDialog::initContrl(const Args&) {
    playSound(strSoundClear);
    csb().timeline().setFrameEventCallFunc([this](const std::string& event) { onFrameEvent(event); });
    if (_pCurSectionInfo) reportLevelEnd(_pCurSectionInfo->ID, LevelEndEvent{"overChallengeLevel", "ChallengeMode"});
}

void WinChallengeDialog::showDate() {
    const int saved = SaveManager::getInstance()._tChallengeLastDate;
    // The saved number holds year * 10000 + month * 100 + day, which the divisions and remainders
    // take apart. Zero or less means no saved day, and today is shown.
    const LocalTime date =
        saved > 0 ? toLocalTime(toEpoch({saved / 10000, saved / 100 % 100, saved % 100, 12})) : localNow();
    csb()._pTextMonth->setString(CalendarMonth::of(date).dayText(fmt::format("{:02}", date.day)));
}

void WinChallengeDialog::showProgress() {
    const int place = _pCurSectionInfo ? placeInChain(*_pCurSectionInfo) : 0;
    _nCurPercent = chainPercent(place - 1, chainLength());
    // The bar opens at the levels before this one. For the third of five it goes from the share of
    // two to the share of three; after a loss both ends are equal and it stands still.
    _nTargetPercent = isWon() ? chainPercent(place, chainLength()) : _nCurPercent;
    csb()._pLoadingBar->setPercent(_nCurPercent);

    // These medals come from the levels already recorded. One that this level earns is left hidden
    // for popMedal.
    const int medals = medalsFor(levelsPassedOn(SaveManager::getInstance()._tChallengeLastDate), chainLength());
    for (int i = 0; i < kMedalCount; ++i) csb()._tSpriteGrades[i]->setVisible(i < medals);
}

void WinChallengeDialog::showPrince() {
    auto* prince = csb()._pNodePrince->add<SkeletonAnimation>("JS_boy");
    prince->setAnimation(fmt::format("{}_up", _nLives), false);
    prince->setEventListener(
        [prince](const std::string&) { prince->setAnimation(fmt::format("{}_stand", challengeLives()), true); });
}

void WinChallengeDialog::onFrameEvent(const std::string& event) {
    // The phase lets this run once, even if a later animation sends the event again.
    if (_kPhase != Phase::kOpening || !eventHas(event, "finish")) return;
    _kPhase = Phase::kWaiting;
    csb().timeline().play(_pLoopAnimationName, true);
    showSectionMilestoneIfReached();
}

void WinChallengeDialog::update(float dt) {
    Dialog::update(dt);
    if (_kPhase == Phase::kOpening) return;
    // std::min ends on the target itself, so the exact comparison of floats below does come true.
    _nCurPercent = std::min(_nTargetPercent, _nCurPercent + kPercentPerSecond * dt);
    csb()._pLoadingBar->setPercent(_nCurPercent);
    if (_nCurPercent == _nTargetPercent) popMedal(medalsAtPercent(_nTargetPercent));
}

void WinChallengeDialog::popMedal(int medal) {
    if (medal == 0) return;
    SceneNode& mark = *csb()._tSpriteGrades[medal - 1];
    // update calls this on every frame once the bar is full. The visible mark stops the pop from
    // starting over.
    if (mark.isVisible()) return;
    mark.setVisible(true);
    mark.setScale(0);
    mark.runAction(act::ease(Ease::kBackOut, act::scaleTo(0.3f, 1)));
}

void WinChallengeDialog::onTouchEnded(const Touch&) {
    if (_kPhase != Phase::kWaiting) return;
    // Set before anything else, so a second tap cannot enter the next section twice.
    _kPhase = Phase::kLeaving;
    if (!_pCurSectionInfo) return closeSelf();
    // The dialog may be gone by the time the curtain has closed. The move to the next section goes
    // ahead regardless, and only the closing needs the dialog.
    closeCurtain([dialog = Weak<Dialog>(this)] {
        showInterADS(kType::kADSPosition::clearLevelChallenge);
        GamingManager::getInstance().toCurNextSection();
        if (dialog) dialog->closeSelf();
    });
}

}  // namespace qm
