#pragma once

#include <string>
#include <vector>

#include "screens/play/answer/AnswerTypes.h"

namespace qm {

/// The words that a level accepts beside its own, and which of them are still to be found.
class ExtraWords {
public:
    ExtraWords() = default;
    /// `indexes` are the places in `words`, from 1, of those not found. They may have been saved for another edition
    /// of the level: one that lies outside the list is kept, and means nothing.
    ExtraWords(std::vector<std::string> words, std::vector<int> indexes);

    const std::vector<int>& indexes() const { return _tExtraWordsIndexes; }
    std::vector<std::string> left() const;
    bool isListed(const std::string& word) const;
    bool isLeft(const std::string& word) const;
    /// How many have been found, on this visit or an earlier one.
    int getExtraCount() const;

    /// A word that is listed twice is found twice.
    void markFound(const std::string& word);

private:
    const std::string* wordAt(int index) const;

    std::vector<std::string> _tWords;
    std::vector<int> _tExtraWordsIndexes;
};

/// A check result, with the reason for a refusal.
enum class Verdict { kOneLetter, kFoundBefore, kNewExtra, kExtraFoundBefore, kLengthMisfit, kNewWord, kUnknown };

CheckResult resultOf(Verdict verdict);

/// Whether an extra word counts although no word that is left has its length.
enum class JudgeOrder { kExtraWordsFirst, kLengthFirst };

Verdict judgeWord(const std::string& word, const std::vector<std::string>& answers,
                  const std::vector<std::string>& answersLeft, const ExtraWords& extraWords, JudgeOrder order);

// In letters; 0 when there is no word.
int getCurLeftAnswersLettersNumMin(const std::vector<std::string>& words);
int getCurLeftAnswersLettersNumMax(const std::vector<std::string>& words);

}  // namespace qm
