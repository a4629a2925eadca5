/*
 * Carries out the tools and gifts of a normal level. Single letters end in hintCell, which reveals
 * and saves the cell and completes crossing words, while the bomb and the gift word go through the
 * judge. The routes differ in the cash box: a random hint takes it away, a target or gift letter
 * opens it at once, and a whole word opens it as its cell turns.
 */
#include "base/Random.h"
#include "flow/ScreenRoles.h"
#include "screens/play/Play.h"
#include "screens/play/answer/AnswerNode.h"
#include "screens/play/answer/ToolEffects.h"
#include "screens/play/board/DesktopLayer.h"
#include "screens/play/hud/DesktopUILayer.h"
#include "screens/play/hud/ToolPurse.h"

namespace qm {
namespace {

constexpr float kHintDipScale = 0.96f;

}  // namespace

std::optional<std::string> AnswerNode::hintNextLetter() {
    std::vector<GridCell> candidates = grid().hiddenCells();
    if (!isCurrent() || candidates.empty()) return std::nullopt;
    // A random hint would cost the player the cash box, so it comes to that cell last.
    if (candidates.size() > 1) std::erase_if(candidates, [this](GridCell cell) { return _tCashBox.isAt(cell); });

    const GridCell cell = drawOneOf(candidates);
    // This matters only when the box lies on the last hidden cell. It comes before hintCell, since
    // a word completed there turns its cells over and would open the box.
    _tCashBox.dropAt(cell);
    const std::string letter = hintCell(cell, kHintDipScale);
    showRandomMoveAct(letter, view().screenPositionOf(cell), view().getScale());
    return letter;
}

void AnswerNode::onTouchImageClicked(GridCell cell, TouchPhase phase) {
    if (!isCurrent()) return;
    currentBoard()->interruptGuide();
    if (phase != TouchPhase::kEnded) return;

    // An open bomb overlay comes first, then target mode; a plain tap looks words up.
    if (auto* bomb = layerAs<BombOverlay>("BombDialog")) {
        bomb->updateAnswerIcons(true, cell);
    } else if (currentHud() && currentHud()->isSuperHintMaskShowed()) {
        dealSuperHintCoin(cell);
    } else {
        lookUpWordsAt(cell);
    }
}

void AnswerNode::dealSuperHintCoin(GridCell cell) {
    // The hidden test comes first, so a tap on a revealed cell costs nothing. If the charge fails,
    // the cell stays hidden and target mode goes on.
    if (!grid().isHidden(cell) || !chargeTool(kType::kTools::kPoint)) return;
    superHintNextLetter(cell);
    currentHud()->stopToolActionRun();
}

void AnswerNode::superHintNextLetter(GridCell cell) {
    _tCashBox.openAt(cell);
    // Gift letters come this way too, with no overlay open. The overlay wants a point of the grid
    // root, not of the screen.
    if (auto* target = layerAs<TargetOverlay>("PointDialog")) target->updateEffect(view().geometry().positionOf(cell));
    hintCell(cell, kHintDipScale);
}

GridMarks AnswerNode::getWordPosition() const {
    std::vector<GridCell> cells;
    for (const std::string& word : grid().wordsLeft()) {
        for (const GridCell cell : grid().cellsOf(word)) cells.push_back(cell);
    }
    return view().marksOf(cells);
}

std::optional<GridMarks> AnswerNode::getBombPosition(GridCell position) {
    _bombWordStr = grid().bombWordAt(position);
    if (!_bombWordStr) return std::nullopt;
    return view().marksOf(grid().cellsOf(*_bombWordStr));
}

bool AnswerNode::canShowAnswer() const {
    return isCurrent() && _bombWordStr && judge(*_bombWordStr) == Verdict::kNewWord;
}

std::optional<CheckResult> AnswerNode::showAnswer() {
    if (!isCurrent() || !_bombWordStr) return std::nullopt;
    const Verdict verdict = judge(*_bombWordStr);
    // Crossing words are not judged here, so one bomb finds one word and raises the combo by one.
    respond(*_bombWordStr, verdict, {.delayed = true, .completesCrossings = false});
    // A pick that was found meanwhile is no mistake of the player's.
    if (verdict == Verdict::kNewWord) onJudged(verdict);
    return resultOf(verdict);
}

std::vector<Vec2> AnswerNode::getHintLetterPosition(int count) {
    if (!isCurrent() || isAllWordsShown() || (count != 1 && count != 3)) return {};
    std::vector<Vec2> points;
    // The check in each round keeps drawOneOf from an empty list. With count 3 and two hidden
    // cells, two rounds run and the third point repeats the first.
    while (std::ssize(points) < count && !isAllWordsShown()) {
        const GridCell cell = drawOneOf(grid().hiddenCells());
        superHintNextLetter(cell);
        points.push_back(view().screenPositionOf(cell));
    }
    // With fewer hidden cells than gifts, the spare ones fly to a cell that had one already.
    points.resize(count, Vec2(points.front()));
    return points;
}

std::optional<GiftWord> AnswerNode::getHideWordPosition() {
    if (!isCurrent() || grid().wordsLeft().empty()) return std::nullopt;
    // A copy, because checkAnswer takes the word out of the list it was drawn from.
    const std::string word = drawOneOf(grid().wordsLeft());
    const std::vector<GridCell> cells = grid().cellsOf(word);
    checkAnswer(word);
    // Five cells give index 2, four give index 1.
    return GiftWord{word, view().screenPositionOf(cells[(cells.size() - 1) / 2])};
}

}  // namespace qm
