/*
 * Runs a crossword grid from set-up to the last word. It builds the model from the level's row,
 * lays the saved progress over it and shows it in a GridView. A word passes through judge, respond
 * and onJudged; a new one leaves the list of words left, opens its cells and may complete crossing
 * words, which come back through checkAnswer. The model changes at once while the cells turn over
 * later, so model state must not be taken for what is on the screen.
 */
#include "screens/play/answer/GridArea.h"

#include <algorithm>

#include "base/Clock.h"
#include "base/Log.h"
#include "data/TableConstant.h"
#include "data/themes/TableThemesInfo.h"
#include "flow/GamingManager.h"
#include "player/save/SaveManager.h"
#include "screens/common/TopBar.h"
#include "screens/play/Play.h"
#include "ui/Effects.h"
#include "ui/UIManager.h"

namespace qm {
namespace {

constexpr char kLetterEffect[] = "AnswerLetterEffect.csb";
constexpr int kLastWordQuietSeconds = 5;

}  // namespace

void GridArea::initView(const Args&) {
    touchListener().enabled = false;
    loadExtraWords();

    if (const auto row = findGrid()) {
        _tGrid = GridModel(row->position);
    } else {
        // Set-up goes on with the default grid after the report.
        reportFault("level {} has no grid", section().ID);
    }
    GamingManager::getInstance()._tAnswers = _tGrid.words();

    // The progress is kept whole, because later saves write the full lists and not just the new
    // entry. It enters the model before the view is made from it.
    _tProgress = loadProgress();
    _nComboCorrectNum = _tProgress.combo;
    _tGrid.showSavedWords(_tProgress.words);
    _tGrid.showSavedHintLetter(_tProgress.hints);
    refreshLayout();
}

void GridArea::refreshLayout() {
    _pNodeAnswersRoot = csb()._pPanelBg->add<GridView>(_tGrid);
    updateAnswerPannelScale();
}

void GridArea::updateAnswerPannelScale() {
    const float scale = fitScale(effectiveTheme().UIInfo.answerZone.zoom);
    view().setScale(scale);

    // Under half a cell of margin, a grid that "fits" sticks out of the panel. It hangs from the top edge then, to stay
    // clear of the HUD.
    const Size panel = csb()._pPanelBg->getContentSize();
    const float halfHeight = view().geometry().neededSize(0.5f).height * scale / 2;
    // In a panel 600 high without a notch, a half height of 280 gives min(300, 320), the middle. A
    // half height of 320 gives min(300, 280), and the top edge lies at 600.
    view().setPosition({gridMiddleX(scale), std::min(panel.height / 2, panel.height - notchOffset() - halfHeight)});
}

float GridArea::gridMiddleX(float) const { return csb()._pPanelBg->getContentSize().width / 2; }

CheckResult GridArea::checkAnswer(const std::string& content, bool isHint) {
    // A level no longer current answers kIdle, with nothing judged, shown or saved.
    if (!isCurrent()) return CheckResult::kIdle;
    const Verdict verdict = judge(content);
    respond(content, verdict, {.delayed = isHint});
    // Comes after the reveal, so the hook finds the grid and the saved words up to date. Crossing
    // words completed on the way have had their own call by then.
    onJudged(verdict);
    return resultOf(verdict);
}

void GridArea::respond(const std::string& word, Verdict verdict, RevealStyle style) {
    if (verdict == Verdict::kNewWord) {
        revealWord(word, style);
    } else if (verdict == Verdict::kNewExtra) {
        collectExtraWord(word);
    } else {
        refuseWord(verdict);
    }
}

void GridArea::revealWord(const std::string& word, RevealStyle style) {
    // The word leaves the list first, so that the words it completes do not complete it in turn.
    _tGrid.removeLeftContainAnswer(word);
    const std::vector<GridCell> cells = _tGrid.cellsOf(word);
    view().bringToFront(cells);

    // Three cells without an initial delay start after 0, 1 and 2 gaps. The hold below is then 3
    // gaps plus kCellRevealSeconds.
    float delay = style.delayed ? kCompletedWordDelay : 0;
    for (const GridCell cell : cells) {
        view().slotAt(cell).playReveal(delay, kLetterEffect, [this, cell] {
            if (isCurrent()) onCellTurned(cell);
        });
        delay += kLetterGapSeconds;
        _tGrid.reveal(cell, CellState::kShow);
        // The cell must be revealed in the model before this, or the crossing word would still
        // count as having a hidden cell.
        if (style.completesCrossings) checkAnswerWithNode(cell);
    }
    holdForReveal(delay + kCellRevealSeconds);

    // Words completed at crossings were added during the loop, so they stand before this one and
    // have already raised the combo.
    _tProgress.words.push_back(word);
    saveFoundWords(_tProgress.words, ++_nComboCorrectNum);
    onComboRaised();
    playSound(strSoundCorrect);
    SaveManager::getInstance().saveWordsTryNumAdd();
}

void GridArea::checkAnswerWithNode(GridCell cell) {
    for (const std::string& word : _tGrid.checkIsDuplicated(cell)) {
        // Hinted cells count as revealed, so a word spelled out by hints alone is found here.
        if (_tGrid.isLeft(word) && !_tGrid.hasHiddenCell(word)) checkAnswer(word, true);
    }
}

// Callers must check isCurrent first, since this writes to the save without asking. The cell must
// belong to the grid, as its record is read without a null check.
std::string GridArea::hintCell(GridCell cell, float dipScale) {
    _tGrid.reveal(cell, CellState::kHint);
    view().slotAt(cell).playHint(dipScale);
    _tProgress.hints.push_back(cellKeyOf(cell));
    saveHints(_tProgress.hints);
    checkAnswerWithNode(cell);
    return _tGrid.findNodeWithPosition(cell)->wordValue;
}

void GridArea::lookUpWordsAt(GridCell cell) {
    const SaveManager& save = SaveManager::getInstance();
    const bool isUnlocked =
        save._strLanguageLibTypeFlag == "EN" && save._nSectionID >= TableConstant::CONST_DICTIONARY_UNLOCK_SECTION_ID;
    const std::vector<std::string> found = _tGrid.checkWordsShowed(cell);
    // A single word would go straight to a dictionary panel, and the board has none.
    if (!isUnlocked || found.size() < 2) return;
    UIManager::getInstance().showDialogByName("EitherLookupDialog", kZorder::kNormalDialog,
                                              {{"words", Table::listOf(found)}});
}

void GridArea::pulseLastWord() {
    const std::int64_t now = Clock::getInstance().now();
    const std::optional<std::string> word = _tGrid.lastUnshownWordIfExsit();
    // If the clock was started at 100, 105 is still quiet and 106 pulses, which starts the wait
    // again.
    if (!word || !isAllAnisOver() || now - _lastWordTipTime <= kLastWordQuietSeconds) return;
    // The first occasion only starts the clock.
    if (std::exchange(_lastWordTipTime, now) == 0) return;

    const std::vector<GridCell> cells = _tGrid.cellsOf(*word);
    view().bringToFront(cells);
    float delay = 0;
    for (const GridCell cell : cells) {
        view().slotAt(cell).playPulse(delay);
        delay += kLetterGapSeconds;
    }
}

std::optional<std::string> GridArea::getAnswerFromLeft() const {
    if (_tGrid.wordsLeft().empty()) return std::nullopt;
    return _tGrid.wordsLeft().front();
}

AnswerSnapshot GridArea::snapshot() const {
    // The lists are copies, so the snapshot does not change as play goes on. The cell positions
    // hold only while the grid keeps its place and scale.
    AnswerSnapshot snapshot{.words = _tGrid.words(), .left = _tGrid.wordsLeft(), .extra = extraWords().left()};
    for (const CellRecord& cell : _tGrid.cells()) {
        snapshot.cells.push_back({cell.position.column, cell.position.row, cell.wordValue, cell.state,
                                  view().screenPositionOf(cell.position)});
    }
    return snapshot;
}

}  // namespace qm
