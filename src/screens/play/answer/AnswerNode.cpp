/*
 * Adds to the shared grid what a normal level needs: its grid row, saved progress, order of
 * judging, cash box, help for a stuck player and the end of the level. GridArea drives it through
 * the overridden hooks: set-up asks for the grid and progress, a word passes through judge and
 * then onJudged, and reveals come back to be saved. Each frame, update either moves a finished
 * level on or pulses the last word, and watches for a long wait.
 */
#include "screens/play/answer/AnswerNode.h"

#include "base/Clock.h"
#include "base/Random.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Widget.h"
#include "flow/GamingManager.h"
#include "flow/ScreenRoles.h"
#include "flow/cash/CashBoxGate.h"
#include "host/HelpFunc.h"
#include "host/Platform.h"
#include "player/LevelSelection.h"
#include "player/save/SaveManager.h"
#include "player/user/UserManager.h"
#include "screens/play/Play.h"
#include "screens/play/hud/DesktopUILayer.h"

namespace qm {
namespace {

constexpr float kGridHeight = 530;
constexpr float kGridSideRoom = 40;

/// The drone comes to the aid of a player who makes many mistakes.
void reportToDrone(Verdict verdict) {
    auto* drone = dynamic_cast<WrongWordCounter*>(GamingManager::getInstance().UAV.get());
    // New words and single letters are no mistakes. Of the rest, an extra word found before counts
    // as two errors, and the others as one.
    if (!drone || verdict == Verdict::kOneLetter || isNewWord(resultOf(verdict))) return;
    drone->addError();
    if (verdict == Verdict::kExtraFoundBefore) drone->addError();
}

}  // namespace

void AnswerNode::initView(const Args& args) {
    // The base goes first: it loads the grid with its saved reveals, from which the box then draws
    // a cell that is still hidden.
    GridArea::initView(args);
    showMoneyReward();
    host().levelBegin(std::to_string(section().ID));
}

void AnswerNode::initContrl(const Args&) {
    for (const auto& [cell, slot] : view().slots()) {
        slot.tapTarget->addTouchEventListener(
            [this, cell = cell](TouchPhase phase) { onTouchImageClicked(cell, phase); });
    }
}

void AnswerNode::showMoneyReward() {
    const std::vector<GridCell> hidden = grid().hiddenCells();
    if (isCanShowCashReward() && !hidden.empty()) _tCashBox.place(view(), drawOneOf(hidden));
}

std::shared_ptr<const GridRow> AnswerNode::findGrid() const {
    const GridTable* table = tableNormalModeCrossSection(section().ID);
    return table ? table->find(section().ID) : nullptr;
}

float AnswerNode::fitScale(float margin) const {
    // A window 720 wide leaves 640 for the grid. Under a notch the height loses iosOffsetY twice.
    const Size available{getWinSize().width - 2 * kGridSideRoom, kGridHeight - (hasNotch() ? 2 * iosOffsetY : 0)};
    return view().geometry().fitScale(margin, available);
}

Verdict AnswerNode::judge(const std::string& word) const {
    return judgeWord(word, grid().words(), grid().wordsLeft(), extraWords(), JudgeOrder::kExtraWordsFirst);
}

GridProgress AnswerNode::loadProgress() const {
    const SaveManager& save = SaveManager::getInstance();
    // The saved answers are used for the newest section only; a replay starts with default
    // progress.
    if (!save.isPlayingNewestSection()) return {};
    return {save._tCurAnswersWords, save._tCurAnswersWordsLetterStates, save._nCurSectionComboCorrectNum};
}

void AnswerNode::saveFoundWords(const std::vector<std::string>& words, int combo) {
    SaveManager::getInstance().saveCurSectionAnswersWords(words);
    SaveManager::getInstance().saveCurSectionComboCorrectNum(combo);
}

void AnswerNode::saveHints(const std::vector<std::string>& hints) {
    SaveManager::getInstance().saveCurSectionAnswersWordsLetterStates(hints);
}

void AnswerNode::onJudged(Verdict verdict) {
    if (verdict == Verdict::kNewWord) {
        resetLuckyBoxCount();
        synUserGameData();
    }
    if (verdict == Verdict::kUnknown && _tStuckWatch.isErrorOut()) offerHelp();
    reportToDrone(verdict);
}

void AnswerNode::update(float dt) {
    GridArea::update(dt);
    // Screens of the level before still get frames, but must not end a level, offer help or touch
    // the save.
    if (!isCurrent()) return;
    checkSectionClear();
    if (_tStuckWatch.isTimeOut(Clock::getInstance().now()) && !isAllWordsShown()) offerHelp();
    SaveManager::getInstance().resetLuckyBoxTimes();
}

void AnswerNode::checkSectionClear() {
    const GamingManager& gaming = GamingManager::getInstance();
    if (gaming._kMoment != kType::kMoment::kGame || gaming._kMode != kType::kMode::kNormal) return;
    // An open cash box reward keeps isShowWordReward set and so holds the level back. Once all
    // three conditions hold, advance() is called again on each frame.
    if (isAllWordsShown() && isAllAnisOver() && !SaveManager::getInstance().isShowWordReward) {
        _tLevelClear.advance(section(), extraWords().getExtraCount());
    } else {
        pulseLastWord();
    }
}

void AnswerNode::offerHelp() {
    if (DesktopUILayer* hud = currentHud()) hud->showLuckyBox();
    // The wait restarts even without a HUD, so that update does not repeat the offer on the next
    // frame.
    resetLuckyBoxCount();
}

void AnswerNode::resetLuckyBoxCount() { _tStuckWatch.restart(Clock::getInstance().now()); }

}  // namespace qm
