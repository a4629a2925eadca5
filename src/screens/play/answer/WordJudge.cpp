/*
 * Judges a word against the level's answers and extra words, and tracks which extra words are
 * still to be found. ExtraWords holds a list and the places in it that are not found yet, and
 * resolves those places through wordAt(). judgeWord() only reads, so a new extra word keeps its
 * verdict until markFound() drops its place.
 */
#include "screens/play/answer/WordJudge.h"

#include <algorithm>

#include "base/Lists.h"
#include "base/Strings.h"

namespace qm {

ExtraWords::ExtraWords(std::vector<std::string> words, std::vector<int> indexes)
    : _tWords(std::move(words)), _tExtraWordsIndexes(std::move(indexes)) {}

// With three words, 1 to 3 give a word, while 0 and 4 give null. That is how a saved place outside
// the list comes to be ignored.
const std::string* ExtraWords::wordAt(int index) const {
    return index >= 1 && index <= std::ssize(_tWords) ? &_tWords[index - 1] : nullptr;
}

std::vector<std::string> ExtraWords::left() const {
    std::vector<std::string> words;
    for (const int index : _tExtraWordsIndexes) {
        if (const std::string* word = wordAt(index)) words.push_back(*word);
    }
    return words;
}

bool ExtraWords::isListed(const std::string& word) const { return contains(_tWords, word); }

bool ExtraWords::isLeft(const std::string& word) const { return contains(left(), word); }

// Goes through the list and not the saved places, so a stray one does not count: five words with
// {2, 9} left make four found.
int ExtraWords::getExtraCount() const {
    int found = 0;
    for (int index = 1; index <= std::ssize(_tWords); ++index) found += !contains(_tExtraWordsIndexes, index);
    return found;
}

// Drops only the first matching place, and does nothing for a word that is not left.
void ExtraWords::markFound(const std::string& word) {
    const auto place =
        std::ranges::find_if(_tExtraWordsIndexes, [&](int index) { return wordAt(index) && *wordAt(index) == word; });
    if (place != _tExtraWordsIndexes.end()) _tExtraWordsIndexes.erase(place);
}

CheckResult resultOf(Verdict verdict) {
    switch (verdict) {
        case Verdict::kOneLetter: return CheckResult::kIdle;
        case Verdict::kFoundBefore: return CheckResult::kExist;
        case Verdict::kNewExtra: return CheckResult::kExtraCorrect;
        case Verdict::kExtraFoundBefore: return CheckResult::kExtraExist;
        case Verdict::kNewWord: return CheckResult::kCorrect;
        case Verdict::kLengthMisfit:
        case Verdict::kUnknown: break;
    }
    return CheckResult::kError;
}

// The order of the tests decides. If the answers left have 4 or 5 letters, a new extra word of 3
// is kNewExtra under kExtraWordsFirst, but kLengthMisfit under kLengthFirst.
Verdict judgeWord(const std::string& word, const std::vector<std::string>& answers,
                  const std::vector<std::string>& answersLeft, const ExtraWords& extraWords, JudgeOrder order) {
    const int length = getLettersNumFromStr(word);
    const bool isLeft = contains(answersLeft, word);
    // With no answer left both bounds are 0, and no word of two letters or more fits.
    const bool fits =
        length >= getCurLeftAnswersLettersNumMin(answersLeft) && length <= getCurLeftAnswersLettersNumMax(answersLeft);

    if (length <= 1) return Verdict::kOneLetter;
    // Comes before the length tests, so a found answer is recognised even when no answer left has
    // its length.
    if (!isLeft && contains(answers, word)) return Verdict::kFoundBefore;
    if (!fits && order == JudgeOrder::kLengthFirst) return Verdict::kLengthMisfit;
    if (extraWords.isLeft(word)) return Verdict::kNewExtra;
    if (extraWords.isListed(word)) return Verdict::kExtraFoundBefore;
    if (!fits) return Verdict::kLengthMisfit;
    return isLeft ? Verdict::kNewWord : Verdict::kUnknown;
}

int getCurLeftAnswersLettersNumMin(const std::vector<std::string>& words) {
    // An empty list has no smallest element to dereference, hence the test.
    return words.empty() ? 0 : getLettersNumFromStr(*std::ranges::min_element(words, {}, getLettersNumFromStr));
}

int getCurLeftAnswersLettersNumMax(const std::vector<std::string>& words) {
    return words.empty() ? 0 : getLettersNumFromStr(*std::ranges::max_element(words, {}, getLettersNumFromStr));
}

}  // namespace qm
