#pragma once

#include <map>

#include "WordSources.h"

namespace qm::levels {

/// A word that a grid may ask for.
struct EverydayWord {
    Word word;
    Word stem;         ///< The word without a plural or feminine ending, when that is a word too.
    int rank = 0;      ///< 0 is the language's most frequent word.
    int dullness = 0;  ///< Grows with rarity (10 for twice the rank) and for inflected and grammar words.
};

/// The letters of a level: those of at least one everyday word.
struct Wheel {
    Word letters;                            ///< Sorted.
    std::vector<const EverydayWord*> words;  ///< The everyday words that it spells.
};

/// The words of one language after our own lists have been applied, arranged for finding what a wheel spells.
class Lexicon {
public:
    Lexicon(const WordSource& source, const std::string& folder);
    Lexicon(const Lexicon&) = delete;

    const std::vector<Wheel>& wheels(int size) const { return _wheels.at(size); }
    const EverydayWord* findEveryday(const Word& word) const;

    /// Every inoffensive dictionary word that the letters spell, shorter words first.
    std::vector<Word> acceptedWords(const Word& letters) const;

    bool isBlocked(const Word& word) const { return _blocked.contains(word); }

    /// Whether one is the other with an ending, as CAT and CATS.
    bool areFormsOfOneWord(const Word& a, const Word& b) const;

private:
    void collectEverydayWords(const WordSource& source, const WordSet& extraOnly);
    void collectWheels();

    std::vector<Word> _endings;
    WordSet _blocked;
    std::map<Word, std::vector<Word>> _anagrams;  ///< Accepted words by their sorted letters.
    std::map<Word, EverydayWord> _everyday;
    std::map<int, std::vector<Wheel>> _wheels;
};

}  // namespace qm::levels
