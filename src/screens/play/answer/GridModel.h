#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/levels/LevelRows.h"
#include "screens/play/answer/AnswerTypes.h"

namespace qm {

/// How the save names a cell: "3_5" is column 3, row 5.
std::string cellKeyOf(GridCell position);

/// One square of a crossword. A crossing is one record.
struct CellRecord {
    struct Passage {
        std::string answer;
        int index = 0;  ///< The cell's place in that word, from 1.
    };

    GridCell position;
    std::string wordValue;             ///< Its letter.
    std::vector<Passage> answerValue;  ///< The words through it, in the order of the grid's row.
    CellState state = CellState::kHide;
};

/// A crossword and how far it is solved. Cells are only ever revealed further, and words only ever found.
class GridModel {
public:
    GridModel() = default;
    explicit GridModel(std::vector<GridWord> words);

    const std::vector<CellRecord>& cells() const { return _tCells; }
    /// The highest column and the highest row, which are one less than their numbers.
    GridCell highest() const { return {_nMaxNodeCountX, _nMaxNodeCountY}; }
    /// Null where the grid has no cell.
    const CellRecord* findNodeWithPosition(GridCell position) const;
    /// Also reads the keys of older saves, which have no "_": the first split that names a cell counts.
    const CellRecord* findNodeWithKey(std::string_view key) const;
    /// Whether its letter is in sight, be it only as a hint.
    static bool isLettersAllShownByNode(const CellRecord& cell) { return cell.state != CellState::kHide; }
    bool isHidden(GridCell position) const;
    std::vector<GridCell> hiddenCells() const;
    bool isAllWordsShown() const;

    const std::vector<std::string>& words() const { return _tAnswers; }
    const std::vector<std::string>& wordsLeft() const { return _tCurAnswersLeft; }
    bool isLeft(const std::string& word) const;
    /// In reading order; none for a word that is not in the grid.
    std::vector<GridCell> cellsOf(const std::string& word) const;
    bool hasHiddenCell(const std::string& word) const;
    /// The words through the cell: two at a crossing.
    std::vector<std::string> checkIsDuplicated(GridCell position) const;
    /// The words through the cell that have been found.
    std::vector<std::string> checkWordsShowed(GridCell position) const;
    /// The word that is left, when there is exactly one.
    std::optional<std::string> lastUnshownWordIfExsit() const;
    /// The first word through the cell that is left and has something to reveal.
    std::optional<std::string> bombWordAt(GridCell position) const;

    /// Never takes a cell back to an earlier state.
    void reveal(GridCell position, CellState state);
    void removeLeftContainAnswer(const std::string& word);

    // Saved entries that name nothing in this grid are skipped.
    void showSavedWords(const std::vector<std::string>& words);
    void showSavedHintLetter(const std::vector<std::string>& keys);

private:
    CellRecord& createNodeWithPosition(GridCell position, std::string letter);

    std::vector<GridWord> _tAnswerTable;
    std::vector<std::string> _tAnswers;
    std::vector<std::string> _tCurAnswersLeft;
    std::vector<CellRecord> _tCells;
    int _nMaxNodeCountX = 0;
    int _nMaxNodeCountY = 0;
};

}  // namespace qm
