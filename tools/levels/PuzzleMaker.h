#pragma once

#include "Lexicon.h"
#include "Recipes.h"

namespace qm::levels {

struct Puzzle {
    Word letters;               ///< In tile order.
    std::vector<Word> answers;  ///< Shorter words first.
    std::vector<PlacedWord> grid;
    std::vector<Word> extraWords;
};

/// Makes the puzzles of one table, in play order: it never repeats a wheel and steers away from recent words.
class PuzzleMaker {
public:
    PuzzleMaker(const Lexicon& lexicon, std::uint32_t seed) : _lexicon(lexicon), _seed(seed) {}

    Puzzle make(const Recipe& recipe);

    /// A puzzle of hand-picked words; the longest gives the wheel.
    Puzzle make(std::vector<Word> answers);

    /// Keeps a wheel out of this table, for one that the same player meets elsewhere.
    void avoid(const Word& letters) { _usedWheels.insert(sortedLetters(letters)); }

private:
    struct Choice {
        const Wheel* wheel = nullptr;
        std::vector<Word> answers;
        int cost = 0;
    };

    /// Each level has dice of its own, so a change to the word lists leaves the hand-picked levels as they are.
    Dice diceForNextLevel() const { return Dice(_seed + static_cast<std::uint32_t>(_made)); }

    std::optional<int> costOf(const EverydayWord& entry, const Recipe& recipe) const;
    std::optional<Choice> chooseWords(const Wheel& wheel, const Recipe& recipe) const;
    std::optional<Puzzle> build(const Word& letters, std::vector<Word> answers, const Recipe& recipe, Dice& dice) const;
    std::optional<Word> arrangeTiles(Word letters, const std::vector<Word>& answers, bool sorted, Dice& dice) const;
    Puzzle remember(Puzzle puzzle);

    const Lexicon& _lexicon;
    std::uint32_t _seed;
    int _made = 0;
    WordSet _usedWheels;
    std::map<Word, int> _lastAskedAt;  ///< By stem: the number of puzzles made before it was last an answer.
};

}  // namespace qm::levels
