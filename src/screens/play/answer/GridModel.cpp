/*
 * Lays the words of a crossword over one list of cells and tracks two kinds of progress apart from
 * each other. Cells hold how far each letter is revealed, and _tCurAnswersLeft holds the words not
 * yet found. Revealing a cell finds no word, and removing a word from that list reveals no cell,
 * so a found word needs both steps, as showSavedWords takes them.
 */
#include "screens/play/answer/GridModel.h"

#include <algorithm>

#include "base/Lists.h"
#include "base/Strings.h"

namespace qm {

std::string cellKeyOf(GridCell position) {
    return std::to_string(position.column) + "_" + std::to_string(position.row);
}

GridModel::GridModel(std::vector<GridWord> words) : _tAnswerTable(std::move(words)) {
    for (const auto& [word, positions] : _tAnswerTable) {
        _tAnswers.push_back(word);
        const std::vector<std::string> letters = lettersOf(word);
        // The shorter list sets the end: a word of four letters with three cells makes three
        // records.
        for (int place = 0; place < std::min(std::ssize(letters), std::ssize(positions)); ++place) {
            createNodeWithPosition(positions[place], letters[place]).answerValue.push_back({word, place + 1});
        }
    }
    _tCurAnswersLeft = _tAnswers;
}

/// At a crossing, the record that is there already.
CellRecord& GridModel::createNodeWithPosition(GridCell position, std::string letter) {
    const auto crossing = std::ranges::find(_tCells, position, &CellRecord::position);
    if (crossing != _tCells.end()) return *crossing;
    _nMaxNodeCountX = std::max(_nMaxNodeCountX, position.column);
    _nMaxNodeCountY = std::max(_nMaxNodeCountY, position.row);
    // The reference holds only until the next record is added, since the vector may move; the
    // constructor uses it at once.
    return _tCells.emplace_back(CellRecord{.position = position, .wordValue = std::move(letter)});
}

const CellRecord* GridModel::findNodeWithPosition(GridCell position) const {
    const auto found = std::ranges::find(_tCells, position, &CellRecord::position);
    return found == _tCells.end() ? nullptr : &*found;
}

const CellRecord* GridModel::findNodeWithKey(std::string_view key) const {
    if (contains(key, '_')) {
        const auto found = std::ranges::find(_tCells, key, [](const auto& cell) { return cellKeyOf(cell.position); });
        return found == _tCells.end() ? nullptr : &*found;
    }
    // Tries the splits from the left: "123" is looked up as "1_23", then as "12_3". The inserted
    // "_" sends the inner call to the branch above, so the recursion goes one level deep. A key of
    // one character has no split and gives null.
    for (std::size_t split = 1; split < key.size(); ++split) {
        if (const CellRecord* cell = findNodeWithKey(std::string(key).insert(split, "_"))) return cell;
    }
    return nullptr;
}

bool GridModel::isHidden(GridCell position) const {
    const CellRecord* cell = findNodeWithPosition(position);
    return cell && !isLettersAllShownByNode(*cell);
}

std::vector<GridCell> GridModel::hiddenCells() const {
    std::vector<GridCell> hidden;
    for (const CellRecord& cell : _tCells) {
        if (!isLettersAllShownByNode(cell)) hidden.push_back(cell.position);
    }
    return hidden;
}

// Goes by the cells and not by the words left: a grid whose letters are all in sight as hints
// counts as shown, and so does one without cells.
bool GridModel::isAllWordsShown() const { return std::ranges::all_of(_tCells, isLettersAllShownByNode); }

bool GridModel::isLeft(const std::string& word) const { return contains(_tCurAnswersLeft, word); }

std::vector<GridCell> GridModel::cellsOf(const std::string& word) const {
    const auto found = std::ranges::find(_tAnswerTable, word, &GridWord::word);
    return found == _tAnswerTable.end() ? std::vector<GridCell>{} : found->cells;
}

bool GridModel::hasHiddenCell(const std::string& word) const {
    return std::ranges::any_of(cellsOf(word), [this](GridCell position) { return isHidden(position); });
}

std::vector<std::string> GridModel::checkIsDuplicated(GridCell position) const {
    std::vector<std::string> words;
    if (const CellRecord* cell = findNodeWithPosition(position)) {
        for (const CellRecord::Passage& passage : cell->answerValue) words.push_back(passage.answer);
    }
    return words;
}

std::vector<std::string> GridModel::checkWordsShowed(GridCell position) const {
    std::vector<std::string> words = checkIsDuplicated(position);
    std::erase_if(words, [this](const std::string& word) { return isLeft(word); });
    return words;
}

std::optional<std::string> GridModel::lastUnshownWordIfExsit() const {
    if (_tCurAnswersLeft.size() != 1) return std::nullopt;
    return _tCurAnswersLeft.front();
}

std::optional<std::string> GridModel::bombWordAt(GridCell position) const {
    for (const std::string& word : checkIsDuplicated(position)) {
        // Both tests are needed: hints and crossings can bring a word's last letter into sight
        // while the word is still left.
        if (isLeft(word) && hasHiddenCell(word)) return word;
    }
    return std::nullopt;
}

void GridModel::reveal(GridCell position, CellState state) {
    const auto cell = std::ranges::find(_tCells, position, &CellRecord::position);
    // Compares by the declared order of the CellState values, so that order decides which look
    // wins.
    if (cell != _tCells.end()) cell->state = std::max(cell->state, state);
}

void GridModel::removeLeftContainAnswer(const std::string& word) { std::erase(_tCurAnswersLeft, word); }

void GridModel::showSavedWords(const std::vector<std::string>& words) {
    for (const std::string& word : words) {
        removeLeftContainAnswer(word);
        for (const GridCell position : cellsOf(word)) reveal(position, CellState::kShow);
    }
}

void GridModel::showSavedHintLetter(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
        // Words stay left here, even when hints show each of their letters.
        if (const CellRecord* cell = findNodeWithKey(key)) reveal(cell->position, CellState::kHint);
    }
}

}  // namespace qm
