#pragma once

#include <optional>
#include <string>
#include <vector>

#include "screens/challenge/ChallengeEnd.h"
#include "screens/challenge/lists/WordList.h"
#include "screens/play/answer/LetterSlot.h"
#include "screens/play/answer/WordArea.h"

namespace qm {

/// An answer area that lists the level's Answers as rows of cells. It builds and restores the rows, reveals and saves
/// words and letters, and ends the level. Each kind of challenge derives from it and supplies its rules.
class ListArea : public WordArea {
public:
    void update(float dt) override;
    CheckResult checkAnswer(const std::string& content, bool isHint = false) override;
    bool isAllWordsShown() const override { return _tList.isAllWordsShown(); }
    /// A cell's row is its word, and its column is its place in the word.
    AnswerSnapshot snapshot() const override;

protected:
    /// The keys that lead, one table inside the other, to an entry of a saved record.
    using SavePath = std::vector<int>;

    explicit ListArea(std::string name);

    // The rules of a kind.

    /// For a word that is not a shown answer.
    virtual Verdict judge(const std::string& word) const = 0;
    virtual SavePath savePathOf(int word) const = 0;
    virtual bool isCleared() const = 0;
    /// The word has just been found; its first letter turns after `delay`.
    virtual void onWordFound(int word, float delay) = 0;
    /// What the console says of a tap on a cell.
    virtual std::string tapLine(ListCell cell) const = 0;

    /// Makes the cells of all words inside the panel, as the save has them. They have no places yet.
    void initLayout(SceneNode& panel, const char* slotLayoutFile);
    /// Gives these words the panel, less `topRoom` points at its top, and hides the others.
    void refreshLayout(const std::vector<int>& words, float topRoom = 0);
    /// Shows a hidden letter faintly. The last one of a word finds that word.
    void hintCell(ListCell cell);
    /// Lists the answers on the console, and then these extra words if there are any.
    void showAllWords(const std::vector<std::string>& extraWords = {}) const;

    WordList& list() { return _tList; }
    const WordList& list() const { return _tList; }
    const LetterSlot& slotAt(ListCell cell) const { return _tSlots[cell.word][cell.letter]; }

private:
    SavePath hintPathOf(ListCell cell) const;
    void showSavedWords();
    void showSavedHintLetter();
    void addRow(int word, const char* slotLayoutFile);
    void revealWord(int word, bool isHint);
    void onTouchImageClicked(ListCell cell, TouchPhase phase) const;
    void checkSectionClear();

    WordList _tList;
    SceneNode* _pNodeAnswersRoot = nullptr;
    std::vector<std::vector<LetterSlot>> _tSlots;
    ChallengeEnd _tEnd;
};

}  // namespace qm
