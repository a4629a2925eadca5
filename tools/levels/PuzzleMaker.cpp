/*
 * Makes one puzzle after another, choosing wheel and answers by cost so that familiar, long and
 * not recently asked words win. make with a recipe compares a batch of unused wheels through
 * chooseWords and tries to build the cheapest; make with given answers goes straight to build.
 * build arranges the tiles, lays out the crossword and collects the extra words, and any of its
 * steps may give up. Only a finished puzzle reaches remember, which updates the history that later
 * costs depend on.
 */
#include "PuzzleMaker.h"

#include <algorithm>

namespace qm::levels {
namespace {

/// A level is the best of this many wheels. More would use up the good wheels early in a long table.
constexpr std::size_t kWheelsCompared = 24;
// How many random orders are tried before a set of tiles is given up.
constexpr int kTileShuffles = 200;

// Costs, on the scale of EverydayWord::dullness.
constexpr int kJustAskedCost = 160;  ///< Divided by the levels since.
constexpr int kBonusPerLetter = 7;
constexpr int kMissingWordCost = 2;

/// Whether the word can be read round the wheel, from any tile in either direction.
bool readsRound(const Word& tiles, const Word& word) {
    // Doubling the tiles covers words that run over the end: TCA becomes TCATCA, which contains
    // CAT. Searching for the reversed word covers the other direction.
    const Word twice = tiles + tiles;
    return twice.find(word) != Word::npos || twice.find(Word(word.rbegin(), word.rend())) != Word::npos;
}

}  // namespace

Puzzle PuzzleMaker::make(const Recipe& recipe) {
    Dice dice = diceForNextLevel();
    std::vector<const Wheel*> unused;
    for (const auto& wheel : _lexicon.wheels(recipe.letters))
        if (!_usedWheels.contains(wheel.letters)) unused.push_back(&wheel);
    dice.shuffle(unused);

    // `next` is kept between rounds, so when nothing in a batch can be built, the search goes on
    // with wheels not yet tried.
    for (auto next = unused.begin(); next != unused.end();) {
        std::vector<Choice> choices;
        for (; next != unused.end() && choices.size() < kWheelsCompared; ++next)
            if (auto choice = chooseWords(**next, recipe)) choices.push_back(std::move(*choice));
        // The stable sort leaves equal costs in their shuffled order, so the result does not vary
        // with the library's sorting.
        std::ranges::stable_sort(choices, {}, &Choice::cost);
        for (const auto& choice : choices)
            if (auto puzzle = build(choice.wheel->letters, choice.answers, recipe, dice))
                return remember(std::move(*puzzle));
    }
    fail("no wheel of " + std::to_string(recipe.letters) + " letters is left for puzzle " + std::to_string(_made + 1));
}

// The longest answer supplies the letters of the wheel, so the list must not be empty. No recipe
// limits apply to the choice of words, but a failed layout is fatal, as there is no other wheel to
// turn to.
Puzzle PuzzleMaker::make(std::vector<Word> answers) {
    Dice dice = diceForNextLevel();
    sortByLength(answers);
    auto puzzle = build(sortedLetters(answers.back()), answers, Recipe{}, dice);
    if (!puzzle) fail("the hand-picked level " + toUtf8(answers.back()) + " makes no crossword");
    return remember(std::move(*puzzle));
}

/// Nothing for a word that the level may not ask for.
std::optional<int> PuzzleMaker::costOf(const EverydayWord& entry, const Recipe& recipe) const {
    const auto length = static_cast<int>(entry.word.size());
    if (length < recipe.shortestWord || entry.rank > recipe.rarestRank) return std::nullopt;
    // Five letters with a dullness of 10 cost 10 - 35 = -25. If the stem was asked four levels
    // ago, 160 / 4 is added, which makes 15.
    const int cost = entry.dullness - length * kBonusPerLetter;
    const auto asked = _lastAskedAt.find(entry.stem);
    if (asked == _lastAskedAt.end()) return cost;
    // At least 1, since remember stores the level's number before it raises _made; the division
    // below relies on that.
    const int levelsSince = _made - asked->second;
    if (levelsSince == 1 && !recipe.asksForEveryWord) return std::nullopt;
    return cost + kJustAskedCost / levelsSince;
}

std::optional<PuzzleMaker::Choice> PuzzleMaker::chooseWords(const Wheel& wheel, const Recipe& recipe) const {
    std::vector<std::pair<int, Word>> candidates;
    for (const auto* entry : wheel.words)
        if (const auto cost = costOf(*entry, recipe)) candidates.emplace_back(*cost, entry->word);
    // Pairs sort by cost and then by word, so ties are settled the same way on each run.
    std::ranges::sort(candidates);
    // The cheapest word that uses the whole wheel. Without one the wheel is of no use to the
    // recipe.
    const auto headline =
        std::ranges::find_if(candidates, [&](const auto& c) { return c.second.size() == wheel.letters.size(); });
    if (headline == candidates.end()) return std::nullopt;
    if (recipe.asksForEveryWord && std::ssize(candidates) > recipe.mostWords) return std::nullopt;
    // Moves the headline to the front and keeps the others in order of cost. Being first, it
    // cannot be pushed out by a variant or by the word limit.
    std::rotate(candidates.begin(), headline, headline + 1);

    Choice choice{&wheel, {}, 0};
    int shortWords = 0;
    for (const auto& [cost, word] : candidates) {
        if (std::ssize(choice.answers) == recipe.mostWords) break;
        const auto isVariant = [&, &candidate = word](const Word& answer) {
            return _lexicon.areFormsOfOneWord(answer, candidate);
        };
        // Skips a form of an answer already taken, so CAT and CATS do not both appear unless the
        // recipe wants all the words.
        if (!recipe.asksForEveryWord && std::ranges::any_of(choice.answers, isVariant)) continue;
        if (std::ssize(word) == recipe.shortestWord && ++shortWords > recipe.mostShortWords) continue;
        choice.answers.push_back(word);
        choice.cost += cost;
    }
    // Three answers at -30, -20 and -10 with the headline at -30 and room for five words give -60
    // / 3 - 30 + 2 * 2 = -46.
    const auto count = static_cast<int>(choice.answers.size());
    if (count < recipe.fewestWords) return std::nullopt;
    // The word of the whole wheel is the one that a player remembers, so it weighs as much as all of them together.
    choice.cost = choice.cost / count + candidates.front().first + (recipe.mostWords - count) * kMissingWordCost;
    return choice;
}

std::optional<Puzzle> PuzzleMaker::build(const Word& letters, std::vector<Word> answers, const Recipe& recipe,
                                         Dice& dice) const {
    sortByLength(answers);
    const auto tiles = arrangeTiles(letters, answers, recipe.hasSortedLetters, dice);
    if (!tiles) return std::nullopt;
    // A word list gets an empty grid, which still counts as a result; only a failed layout leaves
    // nothing.
    const auto grid = recipe.isWordList ? std::vector<PlacedWord>{} : layOutCrossword(answers, recipe.frame, dice);
    if (!grid) return std::nullopt;
    auto extraWords = _lexicon.acceptedWords(letters);
    std::erase_if(extraWords, [&](const Word& word) { return std::ranges::find(answers, word) != answers.end(); });
    return Puzzle{*tiles, answers, *grid, extraWords};
}

/// An order that gives no whole-wheel answer away and shows nothing offensive.
std::optional<Word> PuzzleMaker::arrangeTiles(Word letters, const std::vector<Word>& answers, bool sorted,
                                              Dice& dice) const {
    // Both checks hold `letters` by reference, so they judge the order of the latest shuffle.
    const auto givesAway = [&](const Word& answer) {
        // Three tiles read round in every order, and four in most.
        return answer.size() == letters.size() &&
               (letters.size() > 4 ? readsRound(letters, answer) : letters == answer);
    };
    const auto offends = [&] {
        for (std::size_t from = 0; from < letters.size(); ++from)
            for (std::size_t length = kShortestWord; length <= letters.size(); ++length)
                if (_lexicon.isBlocked((letters + letters).substr(from, length))) return true;
        return false;
    };
    // Sorted letters have just one order, so a second try would change nothing.
    for (int i = 0; i < (sorted ? 1 : kTileShuffles); ++i) {
        if (!sorted) dice.shuffle(letters);
        if (std::ranges::none_of(answers, givesAway) && !offends()) return letters;
    }
    return std::nullopt;
}

// The one place where a finished level enters the history. Answers are recorded by stem, so asking
// for CATS also makes CAT dearer for a while. A hand-picked answer that is not an everyday word
// ends the run here.
Puzzle PuzzleMaker::remember(Puzzle puzzle) {
    avoid(puzzle.letters);
    for (const auto& answer : puzzle.answers) {
        const auto* entry = _lexicon.findEveryday(answer);
        if (!entry) fail(toUtf8(answer) + " is not an everyday word");
        _lastAskedAt[entry->stem] = _made;
    }
    ++_made;
    return puzzle;
}

}  // namespace qm::levels
