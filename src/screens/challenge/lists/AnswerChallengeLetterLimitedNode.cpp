/*
 * Plays the list in which every word is laid out from the start with some letters given. initView
 * builds the whole layout first, because the given letters are drawn into its slots. After that,
 * guesses go through judge and hints through hintNextLetter.
 */
#include "screens/challenge/lists/AnswerChallengeLetterLimitedNode.h"

#include <fmt/format.h>

#include <numeric>

#include "engine/gfx/Sprite.h"
#include "screens/challenge/lists/ListLayout.h"

namespace qm {

void AnswerChallengeLetterLimitedNode::initData(const Args&) { loadExtraWords(); }

void AnswerChallengeLetterLimitedNode::initView(const Args&) {
    initLayout(*csb()._pPanelBg, "AnswerChallengeLetterLimitedLetterSlotView.csb");
    std::vector<int> everyWord(list().size());
    // The indices 0 to n - 1, so no word is left out of the layout.
    std::iota(everyWord.begin(), everyWord.end(), 0);
    refreshLayout(everyWord);

    const std::vector<std::vector<int>>& given = section().LimitedLettersPos;
    for (int word = 0; word < std::ssize(given); ++word) {
        // The table counts letters from 1 and the cells from 0: position 3 is letter 2.
        for (const int position : given[word]) showLimitedLetter({word, position - 1});
    }
    showAllWords(section().ExtraWords);
}

void AnswerChallengeLetterLimitedNode::showLimitedLetter(ListCell cell) {
    // A cell that the list does not accept as given keeps its look and gets no marker.
    if (!list().give(cell)) return;
    const LetterSlot& slot = slotAt(cell);
    slot.show(CellState::kShow);
    slot.slotBg->setSpriteFrame("theme_letter_bg05.png");
    slot.slotBg->find("Sprite_limited")->setVisible(true);
}

void AnswerChallengeLetterLimitedNode::refreshTheme() {
    for (int word = 0; word < list().size(); ++word) {
        for (const ListCell cell : list().cellsOf(word)) slotAt(cell).show(list().stateAt(cell));
    }
}

Verdict AnswerChallengeLetterLimitedNode::judge(const std::string& word) const {
    return judgeWord(word, list().words(), list().wordsLeft(), extraWords(), JudgeOrder::kLengthFirst);
}

ListArea::SavePath AnswerChallengeLetterLimitedNode::savePathOf(int word) const {
    const ListPlace place = placeInList(word, list().size());
    // The path counts from 1, column before row, so the first place is 1, 1.
    return {place.column + 1, place.row + 1};
}

void AnswerChallengeLetterLimitedNode::onWordFound(int word, float delay) {
    // Lasts until the final letter is out: a word of five waits the delay, four gaps and one
    // reveal.
    holdForReveal(delay + (list().lengthOf(word) - 1) * kLetterGapSeconds + kCellRevealSeconds);
}

std::string AnswerChallengeLetterLimitedNode::tapLine(ListCell cell) const {
    const SavePath place = savePathOf(cell.word);
    return fmt::format("col={} row={} index={} word={}", place[0], place[1], cell.letter + 1,
                       list().words()[cell.word]);
}

std::optional<std::string> AnswerChallengeLetterLimitedNode::hintNextLetter() {
    const std::optional<ListCell> cell = list().nextHintByTurns();
    // Tested before hintCell, so a refused hint uncovers nothing.
    if (!cell || !isCurrent()) return std::nullopt;
    hintCell(*cell);
    return list().words()[cell->word];
}

}  // namespace qm
