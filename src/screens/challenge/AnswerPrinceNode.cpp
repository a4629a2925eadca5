/*
 * Runs a daily challenge level on top of GridArea: it lays the grid out beside the prince, judges
 * words, keeps progress in the save and takes a life for an unknown word. A touch goes to the
 * prince first and counts as a tap on a cell only if he wasn't being dragged. Each frame, update
 * lets checkSectionClear decide whether the level is won, lost or open to a revive, and _tEnd puts
 * that decision off while a dialog holds it. Lives and continues are read back from SaveManager,
 * so a change saved by one method steers the next check.
 */
#include "screens/challenge/AnswerPrinceNode.h"

#include <algorithm>

#include "base/Random.h"
#include "data/Language.h"
#include "data/TableConstant.h"
#include "data/themes/TableThemesInfo.h"
#include "host/HelpFunc.h"
#include "player/LevelSelection.h"
#include "player/finance/FinanceManager.h"
#include "player/net/LogRecords.h"
#include "player/save/SaveManager.h"
#include "screens/challenge/ChallengeChain.h"
#include "screens/challenge/ChallengeRules.h"
#include "screens/challenge/Prince.h"
#include "screens/play/Play.h"
#include "screens/play/board/DesktopLayer.h"
#include "screens/play/hud/DesktopUILayer.h"
#include "ui/Effects.h"
#include "ui/UIManager.h"

namespace qm {
namespace {

using namespace TableConstant;

constexpr float kGridSideRoom = 70;
/// Between the prince and the cells, as his balloons sway.
constexpr float kPrinceAir = 12;
constexpr float kHintDipScale = 0.8f;
/// The prince invites a drag until the calendar holds more days than this.
constexpr std::size_t kDaysOfDragHint = 3;

SaveManager& save() { return SaveManager::getInstance(); }

// Without a HUD there is no mask, so this is false rather than a null access.
bool isTargeting() { return currentHud() && currentHud()->isSuperHintMaskShowed(); }

/// The other challenge areas keep numbers and tables under the same keys.
std::vector<std::string> textsIn(const Table& saved) {
    // Only text entries are words or hints here; anything else in the table is skipped.
    std::vector<std::string> texts;
    for (const Value& entry : saved.items()) {
        if (entry.isText()) texts.push_back(entry.asText());
    }
    return texts;
}

}  // namespace

void AnswerPrinceNode::initView(const Args& args) {
    // The grid makes room for him, so he comes first.
    createPrinceNode(true);
    GridArea::initView(args);
    host().levelBegin(std::to_string(section().ID));
    touchListener().enabled = true;
}

// Runs at the start and again after a revive. The parent owns the prince and _skeletonNode only
// points at him, so the old one is removed before the pointer moves on. With 3 days in the history
// he still invites a drag, with 4 he doesn't, and after a revive he never does.
void AnswerPrinceNode::createPrinceNode(bool fromInit) {
    if (_skeletonNode) _skeletonNode->removeFromParent();
    _skeletonNode = addChild(std::make_unique<Prince>(csb()._pPanelBg->getContentSize()), kZorder::kPrinceLayer);
    _skeletonNode->slideIn([this, fromInit] {
        if (!fromInit || save()._tChallengeHistoryResult.size() > kDaysOfDragHint) return;
        _skeletonNode->princeSay(lang("LANG_TRY_TO_DRAG_ME"));
    });
}

// Words and letters.

std::shared_ptr<const GridRow> AnswerPrinceNode::findGrid() const {
    return tableChallengeModeCrossSection()->find(section().ID);
}

// Hands over the prince's right edge in panel coordinates. For a panel 700 wide and a restingRight
// of -150, that is 350 - 150 + 12 = 212. It reads _skeletonNode, so the prince must exist before
// the grid is placed.
GridPlace AnswerPrinceNode::placeGrid(float margin) const {
    const Size panel = csb()._pPanelBg->getContentSize();
    // He stands around the panel's middle, and the grid is laid out from its left edge.
    const float princeRight = panel.width / 2 + _skeletonNode->restingRight() + kPrinceAir;
    return placeChallengeGrid(view().geometry(), margin, panel, kGridSideRoom, princeRight);
}

float AnswerPrinceNode::fitScale(float margin) const { return placeGrid(margin).scale; }

// The grid is scaled for the theme's margin too.
float AnswerPrinceNode::gridMiddleX(float) const { return placeGrid(effectiveTheme().UIInfo.answerZone.zoom).middleX; }

// Extra words count from a section that depends on the word library's language. Before it,
// judgeWord gets an empty set and so knows of none.
Verdict AnswerPrinceNode::judge(const std::string& word) const {
    const bool extrasCount = save()._nSectionID >= CONST_EXTRA_WORD_ACTIVED_SECTION_ID[save()._strLanguageLibTypeFlag];
    return judgeWord(word, grid().words(), grid().wordsLeft(), extrasCount ? extraWords() : ExtraWords{},
                     JudgeOrder::kLengthFirst);
}

// Reads back what saveFoundWords and saveHints store, so the three must keep to the same save
// fields.
GridProgress AnswerPrinceNode::loadProgress() const {
    return {textsIn(save()._tCurChallengeAnswersWords), textsIn(save()._tCurChallengeAnswersWordsLetterStates),
            save()._nCurChallengeSectionComboCorrectNum};
}

void AnswerPrinceNode::saveFoundWords(const std::vector<std::string>& words, int combo) {
    save().saveCurChallengeSectionAnswersWords(Table::listOf(words));
    save().saveCurChallengeSectionComboCorrectNum(combo);
}

void AnswerPrinceNode::saveHints(const std::vector<std::string>& hints) {
    save().saveCurChallengeSectionAnswersWordsLetterStates(Table::listOf(hints));
}

void AnswerPrinceNode::onComboRaised() { _skeletonNode->showFloatNode(_nComboCorrectNum); }

// Only an unknown word costs a life. The prince's animations take a hold on _nAniCounterRef, and
// checkSectionClear waits for isAllAnisOver before it ends the level.
void AnswerPrinceNode::onJudged(Verdict verdict) {
    if (verdict == Verdict::kNewWord) _skeletonNode->movePrinceNode(false, hold(_nAniCounterRef));
    if (verdict == Verdict::kUnknown) princeLoseLife();
    if (isNewWord(resultOf(verdict))) _tEnd.checkWordMilestone();
}

void AnswerPrinceNode::princeLoseLife() {
    // The count stops at 0: 1 life becomes 0, and 0 stays 0.
    save().saveChallengeLifeValue(std::max(0, challengeLives() - 1));
    _skeletonNode->mournLife(hold(_nAniCounterRef));
}

std::optional<std::string> AnswerPrinceNode::hintNextLetter() {
    // Once all words are shown there is nothing left to draw a cell from.
    if (!isCurrent() || isAllWordsShown()) return std::nullopt;
    return hintCell(drawOneOf(grid().hiddenCells()), kHintDipScale);
}

// Touches.

bool AnswerPrinceNode::onTouchBegin(const Touch& touch) {
    // While a super hint waits for its cell the prince can't be grabbed, so a tap that starts on
    // him still reaches the grid.
    if (!isTargeting()) _skeletonNode->grabAt(touch.location);
    return true;
}

void AnswerPrinceNode::onTouchMoved(const Touch& touch) { _skeletonNode->dragTo(touch.location); }

void AnswerPrinceNode::onTouchCancelled(const Touch&) { _skeletonNode->release(); }

void AnswerPrinceNode::onTouchEnded(const Touch& touch) {
    // release comes first in the condition, so he is let go even when the level is no longer
    // current. If he was being dragged, the touch is spent and taps no cell.
    if (_skeletonNode->release() || !isCurrent()) return;
    for (const auto& [cell, slot] : view().slots()) {
        // The touch is in screen coordinates, so the slot's width is scaled as the view is.
        const float side = view().geometry().slotWidth * view().getScale();
        if (Rect::around(view().screenPositionOf(cell), {side, side}).contains(touch.location))
            return onCellTapped(cell);
    }
}

void AnswerPrinceNode::onCellTapped(GridCell cell) {
    currentBoard()->interruptGuide();
    if (!isTargeting()) return lookUpWordsAt(cell);
    // A tap on a letter already shown costs nothing and leaves the mask up for another try.
    if (!grid().isHidden(cell)) return;
    dealSuperHintCoin(cell);
    currentHud()->hideSuperHintMask();
}

void AnswerPrinceNode::dealSuperHintCoin(GridCell cell) {
    constexpr int cost = CONST_SUPER_HINT_COIN_COST;
    FinanceManager& finance = FinanceManager::getInstance();
    // The coins are checked before they are taken, and with too few nothing is revealed or logged.
    if (!finance.isEnoughForCost(kType::kFinance::kCoin, cost)) return;
    finance.subValueByFinanceType(kType::kFinance::kCoin, cost);

    const std::string letter = hintCell(cell, kHintDipScale);
    postLogMulti({logRecord(kType::kProtoHead::CostCoin, {section().ID, kType::kCostCoinType::hint, cost}),
                  logRecord(kType::kProtoHead::Hint, {section().ID, letter})});
    playSound(strSoundHint1);
    host().trackEventCust("costChallengeLevel", "cost", "ChallengeMode", cost);
}

// The level's end.

void AnswerPrinceNode::update(float dt) {
    GridArea::update(dt);
    if (!isCurrent()) return;
    checkSectionClear();
    save().resetLuckyBoxTimes();
}

void AnswerPrinceNode::checkSectionClear() {
    // Asked each frame. The order of the cases matters: a level with all its words shown is won
    // even at 0 lives, and a revive is offered only while continues are left.
    if (!_tEnd.mayEnd() || !isAllAnisOver()) return;
    if (isAllWordsShown()) {
        _tEnd.advanceWin([this] { reportFinish(); });
    } else if (challengeLives() > 0) {
        pulseLastWord();
    } else if (save()._tChallengeContinueTimes < CONST_CALENDAR_CONTINUE_PLAY_TIMES_MAX) {
        showContinueDialog();
    } else {
        gameOver();
    }
}

void AnswerPrinceNode::showContinueDialog() {
    // The hold is taken once, when this lambda is made, and both answers share its release. Until
    // one of them runs, mayEnd is false, so the next frame doesn't open a second dialog. The
    // outcome is dropped if the level has stopped being current by then.
    const auto answer = [this, release = _tEnd.hold()](void (AnswerPrinceNode::*outcome)()) {
        return Callback(bind([=, this] {
            release();
            if (isCurrent()) (this->*outcome)();
        }));
    };
    UIManager::getInstance().showDialogByName(
        "ContinuePlayDialog", kZorder::kNormalDialog,
        {{"okCallBack", answer(&AnswerPrinceNode::revive)}, {"cancelCallBack", answer(&AnswerPrinceNode::gameOver)}});
}

void AnswerPrinceNode::revive() {
    FinanceManager::getInstance().subValueByFinanceType(kType::kFinance::kCoin, CONST_CONTINUE_PLAY_COIN_COST);
    // Lives above 0 keep checkSectionClear from offering the revive again at once, and the raised
    // count of continues brings the limit nearer.
    save().saveChallengeLifeValue(kChallengeLives);
    save().saveChallengeContinueTimes(save()._tChallengeContinueTimes + 1);
    createPrinceNode(false);
    host().trackEventCust("reviveChallengeLevel", "revive", "ChallengeMode", 1);
}

void AnswerPrinceNode::gameOver() {
    // Reported here directly, while a win reports through advanceWin, which waits for the letters
    // to vanish and so calls it only once.
    reportFinish();
    _tEnd.lose();
}

void AnswerPrinceNode::reportFinish() const { host().levelFinish(std::to_string(section().ID)); }

}  // namespace qm
