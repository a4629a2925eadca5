/*
 * Tracks for each answer which letters are hidden, hinted or shown, and whether the word was
 * found. Rows stand in the order of the answer strings, so one word index serves both. After
 * construction only markFound, hint and give change anything, and the two hint searches merely
 * propose a cell.
 */
#include "screens/challenge/lists/WordList.h"

#include <algorithm>
#include <limits>

#include "base/Strings.h"

namespace qm {

WordList::WordList(std::vector<std::string> words) : _tAnswersStrings(std::move(words)) {
    for (const std::string& word : _tAnswersStrings) {
        Row& row = _tRows.emplace_back();
        // A word's length is the number of pieces lettersOf returns, which need not equal the
        // string's size().
        for (std::string& letter : lettersOf(word)) row.letters.push_back({std::move(letter)});
    }
}

std::vector<ListCell> WordList::cellsOf(int word) const {
    std::vector<ListCell> cells;
    for (int letter = 0; letter < lengthOf(word); ++letter) cells.push_back({word, letter});
    return cells;
}

std::optional<int> WordList::indexOf(const std::string& word) const {
    // The match is exact, and of two equal answers the first is returned.
    const auto place = std::ranges::find(words(), word);
    if (place == words().end()) return std::nullopt;
    return static_cast<int>(place - words().begin());
}

int WordList::count(int word, CellState state) const {
    return static_cast<int>(std::ranges::count(_tRows[word].letters, state, &Letter::state));
}

// An empty list counts as all shown.
bool WordList::isAllWordsShown() const {
    for (int word = 0; word < size(); ++word) {
        if (!isLettersAllShown(word)) return false;
    }
    return true;
}

std::vector<std::string> WordList::wordsLeft() const {
    std::vector<std::string> left;
    for (int word = 0; word < size(); ++word) {
        if (!isFound(word)) left.push_back(words()[word]);
    }
    return left;
}

std::vector<int> WordList::begunWords() const {
    std::vector<int> begun;
    for (int word = 0; word < size(); ++word) {
        if (count(word, CellState::kHide) < lengthOf(word)) begun.push_back(word);
    }
    return begun;
}

void WordList::markFound(int word) {
    _tRows[word].isFound = true;
    for (Letter& letter : _tRows[word].letters) letter.state = CellState::kShow;
}

void WordList::hint(ListCell cell) {
    // Without this test a hint would turn a shown letter back into a faint one.
    if (stateAt(cell) == CellState::kHide) _tRows[cell.word].letters[cell.letter].state = CellState::kHint;
}

bool WordList::give(ListCell cell) {
    // The word is tested before lengthOf uses it as an index. Other methods take a cell unchecked.
    if (cell.word < 0 || cell.word >= size() || cell.letter < 0 || cell.letter >= lengthOf(cell.word)) return false;
    Letter& letter = _tRows[cell.word].letters[cell.letter];
    letter.state = CellState::kShow;
    letter.isGiven = true;
    return true;
}

std::optional<ListCell> WordList::nextHintByWord() const {
    for (int word = 0; word < size(); ++word) {
        for (const ListCell cell : cellsOf(word)) {
            if (stateAt(cell) == CellState::kHide) return cell;
        }
    }
    return std::nullopt;
}

std::optional<ListCell> WordList::nextHintByTurns() const {
    std::optional<ListCell> next;
    int earliestTurn = std::numeric_limits<int>::max();
    for (int word = 0; word < size(); ++word) {
        int turn = 0;
        for (const ListCell cell : cellsOf(word)) {
            // The strict comparison lets the earlier word win a tie. Take CAT with its C given,
            // and DOG: A and D both have turn 0, so A comes first. Once A is hinted, T has turn 1,
            // and D is next.
            if (stateAt(cell) == CellState::kHide && turn < earliestTurn) {
                next = cell;
                earliestTurn = turn;
            }
            // Hinted and shown letters still use up a turn, but given ones do not, so a word with
            // given letters is not held back.
            if (!at(cell).isGiven) ++turn;
        }
    }
    return next;
}

}  // namespace qm
