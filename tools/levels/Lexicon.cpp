/*
 * Turns a language's word source and the hand-kept lists into lookups by sorted letters. The
 * constructor settles the blocked words first, then the accepted dictionary, then the everyday
 * words with their dullness, and last the wheels built from those words. Each step reads what the
 * earlier ones stored, so the order matters. Two words are anagrams exactly when their sorted
 * letters are equal, which lets wheels and acceptedWords find words by trying the selections of a
 * set of letters.
 */
#include "Lexicon.h"

#include <algorithm>
#include <cmath>

namespace qm::levels {
namespace {

/// Ranks below this are about equally familiar.
constexpr int kFamiliarRanks = 2500;
/// The most frequent words are mostly grammar. THOSE paints no picture; HORSE does.
constexpr int kGrammarRanks = 350;
// On the rarity scale, where 10 is one doubling, this makes a word seem rather more than twice as
// rare.
constexpr int kColourlessDullness = 14;

/// In our lists "cat" covers CAT and CATS, "cat." only CAT, and "cat*" every word that starts so.
WordSet readCovered(const std::string& path, const WordSet& dictionary) {
    WordSet covered;
    for (const auto& line : readList(path))
        for (const auto& entry : line) {
            const Word word = toWord(entry.substr(0, entry.find_first_of(".*")));
            if (word.empty()) fail("\"" + entry + "\" in " + path + " is not a word");
            covered.insert(word);
            // A word that already ends in S gets no second one.
            if (!entry.ends_with('.') && !word.ends_with('S')) covered.insert(word + "S");
            if (!entry.ends_with('*')) continue;
            // The set is sorted, so the words with a common prefix stand together and the first
            // one without it ends the search.
            for (auto at = dictionary.lower_bound(word); at != dictionary.end() && at->starts_with(word); ++at)
                covered.insert(*at);
        }
    return covered;
}

bool fitsAWheel(const Word& word) { return word.size() >= kShortestWord && word.size() <= kLargestWheel; }

/// Each different choice of some of the sorted letters.
WordSet selections(const Word& letters) {
    // Each bit of the mask takes or leaves one letter, so the work doubles with each letter. The
    // letters must come sorted: a selection is then sorted as well and can serve as a key.
    // Repeated letters yield the same selection several times, and the set keeps one.
    WordSet all;
    for (unsigned mask = 0; mask < 1U << letters.size(); ++mask) {
        Word some;
        for (std::size_t i = 0; i < letters.size(); ++i)
            if (mask >> i & 1U) some += letters[i];
        if (fitsAWheel(some)) all.insert(some);
    }
    return all;
}

}  // namespace

Lexicon::Lexicon(const WordSource& source, const std::string& folder) : _endings(source.endings) {
    const auto lists = folder + "/words/" + source.code + "/";
    // Borderline words escape the block that the source's offensive words get, but not
    // blocked.txt. They join extraOnly below, so that they are accepted without being asked for.
    auto borderline = readCovered(lists + "borderline.txt", source.dictionary);
    _blocked = readCovered(lists + "blocked.txt", source.dictionary);
    for (const auto& word : source.offensive)
        if (!borderline.contains(word)) _blocked.insert({word, word + "S"});
    const auto names = readWordSet(lists + "names.txt");
    auto dictionary = readWordSet(lists + "missing.txt");
    dictionary.insert(source.dictionary.begin(), source.dictionary.end());
    // _blocked has to be complete here, because isBlocked reads it. Names are dropped even when
    // the dictionary has them.
    for (const auto& word : dictionary)
        if (fitsAWheel(word) && !isBlocked(word) && !names.contains(word))
            _anagrams[sortedLetters(word)].push_back(word);

    auto extraOnly = readCovered(lists + "extra-only.txt", source.dictionary);
    extraOnly.merge(borderline);
    extraOnly.insert(names.begin(), names.end());
    collectEverydayWords(source, extraOnly);
    collectWheels();
}

void Lexicon::collectEverydayWords(const WordSource& source, const WordSet& extraOnly) {
    const WordSet common(source.common.begin(), source.common.end());
    WordSet seen;
    for (const auto& word : source.common) {
        // The rank is taken before the insertion, so repeats use up no rank, while words that are
        // passed over for other reasons do.
        const auto rank = static_cast<int>(seen.size());
        if (!seen.insert(word).second || !fitsAWheel(word) || isBlocked(word) || extraOnly.contains(word)) continue;
        Word stem = word;
        for (const auto& ending : _endings) {
            // For an ending longer than the word the subtraction wraps round and substr returns
            // the whole word; ends_with then rejects it.
            const auto shorter = word.substr(0, word.size() - ending.size());
            if (word.ends_with(ending) && fitsAWheel(shorter) && common.contains(shorter) &&
                shorter.size() < stem.size())
                stem = shorter;
        }
        // Rank 0 gives 0, rank 2500 gives 10 and rank 7500 gives 20. An inflected word at rank
        // 7500 thus has a dullness of 34.
        const auto rarity = std::lround(10 * std::log2(1.0 + static_cast<double>(rank) / kFamiliarRanks));
        const bool isColourless = rank < kGrammarRanks || stem != word || source.conjugated.contains(word);
        _everyday[word] = {word, stem, rank, static_cast<int>(rarity) + (isColourless ? kColourlessDullness : 0)};
    }
}

// The wheels keep pointers into _everyday. Map nodes stay where they are, but no entry may be
// erased once this has run.
void Lexicon::collectWheels() {
    std::map<Word, std::vector<const EverydayWord*>> byLetters;
    for (const auto& [word, entry] : _everyday) byLetters[sortedLetters(word)].push_back(&entry);
    // A wheel whose letters are exactly those of an offensive word invites it.
    WordSet tainted;
    for (const auto& word : _blocked)
        if (word.size() > 4) tainted.insert(sortedLetters(word));

    for (const auto& [letters, anagrams] : byLetters) {
        if (tainted.contains(letters)) continue;
        Wheel wheel{letters, {}};
        for (const auto& some : selections(letters))
            if (const auto found = byLetters.find(some); found != byLetters.end())
                wheel.words.insert(wheel.words.end(), found->second.begin(), found->second.end());
        _wheels[static_cast<int>(letters.size())].push_back(std::move(wheel));
    }
}

// Null for a word that is not an everyday one. The pointer is good for as long as the lexicon
// lives.
const EverydayWord* Lexicon::findEveryday(const Word& word) const {
    const auto found = _everyday.find(word);
    return found == _everyday.end() ? nullptr : &found->second;
}

std::vector<Word> Lexicon::acceptedWords(const Word& letters) const {
    std::vector<Word> words;
    for (const auto& some : selections(sortedLetters(letters)))
        if (const auto found = _anagrams.find(some); found != _anagrams.end())
            words.insert(words.end(), found->second.begin(), found->second.end());
    sortByLength(words);
    return words;
}

bool Lexicon::areFormsOfOneWord(const Word& a, const Word& b) const {
    // Puts the shorter word first, so that only one direction needs testing; the call recurses at
    // most once.
    if (a.size() > b.size()) return areFormsOfOneWord(b, a);
    return b.starts_with(a) && std::ranges::find(_endings, b.substr(a.size())) != _endings.end();
}

}  // namespace qm::levels
