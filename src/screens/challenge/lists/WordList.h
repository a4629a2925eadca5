#pragma once

#include <optional>
#include <string>
#include <vector>

#include "screens/play/answer/AnswerTypes.h"

namespace qm {

/// A letter of a word list. Both count from 0.
struct ListCell {
    int word = 0;
    int letter = 0;

    bool operator==(const ListCell&) const = default;
};

/// The answers of a level that lists its words, and how much of each the player can see.
class WordList {
public:
    explicit WordList(std::vector<std::string> words);

    const std::vector<std::string>& words() const { return _tAnswersStrings; }
    int size() const { return static_cast<int>(_tRows.size()); }
    int lengthOf(int word) const { return static_cast<int>(_tRows[word].letters.size()); }
    std::vector<ListCell> cellsOf(int word) const;
    std::optional<int> indexOf(const std::string& word) const;

    const std::string& letterAt(ListCell cell) const { return at(cell).text; }
    CellState stateAt(ListCell cell) const { return at(cell).state; }

    bool isFound(int word) const { return _tRows[word].isFound; }
    /// A word whose letters were all given is shown without ever being found.
    bool isLettersAllShown(int word) const { return count(word, CellState::kShow) == lengthOf(word); }
    bool hasHiddenLetter(int word) const { return count(word, CellState::kHide) > 0; }
    bool isAllWordsShown() const;
    /// The words not found yet.
    std::vector<std::string> wordsLeft() const;
    /// The words of which anything can be seen, in their order.
    std::vector<int> begunWords() const;

    void markFound(int word);
    /// Only a hidden letter changes.
    void hint(ListCell cell);
    /// Shows a letter from the start. Answers false, and does nothing, when the list has no such letter.
    bool give(ListCell cell);

    // Two orders of hints; nothing when no letter is hidden.

    /// Finishes one word before it begins the next.
    std::optional<ListCell> nextHintByWord() const;
    /// Every word's first letter that was not given, then every word's second, and so on.
    std::optional<ListCell> nextHintByTurns() const;

private:
    struct Letter {
        std::string text;
        CellState state = CellState::kHide;
        bool isGiven = false;
    };
    struct Row {
        std::vector<Letter> letters;
        bool isFound = false;
    };

    const Letter& at(ListCell cell) const { return _tRows[cell.word].letters[cell.letter]; }
    int count(int word, CellState state) const;

    std::vector<std::string> _tAnswersStrings;
    std::vector<Row> _tRows;
};

}  // namespace qm
