/*
 * Lays out words as a crossword by making many random tries and keeping the one that scores best.
 * Each try starts a `Sheet` with one word in the middle and adds the rest one by one, each at its
 * best crossing, until all are placed or none of those left fits. A sheet tracks its letters, its
 * placed words and the bounds around them, and `write` is the one place that changes them.
 * Positions are relative to the sheet until `wordsFromOrigin` shifts them to start at 0.
 */
#include "Crossword.h"

#include <algorithm>
#include <array>
#include <climits>

namespace qm::levels {
namespace {

constexpr int kTries = 400;
constexpr int kAreaWidth = 688;
constexpr int kAreaHeight = 530;
constexpr int kLargestCell = 100;

// The bounds start inside out, so the first word passed to `with` sets all four sides. Before that
// the sizes mean nothing and their subtraction would overflow, so ask for them only once a word is
// in.
struct Bounds {
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;

    int columns() const { return right - left + 1; }
    int rows() const { return bottom - top + 1; }

    Bounds with(const PlacedWord& placed) const {
        // Both ends are inclusive, hence the less one: five letters across from column 24 end at
        // column 28.
        const int span = static_cast<int>(placed.word.size()) - 1;
        return {std::min(left, placed.column), std::min(top, placed.row),
                std::max(right, placed.column + (placed.isAcross ? span : 0)),
                std::max(bottom, placed.row + (placed.isAcross ? 0 : span))};
    }

    /// In points, when the answer area shows the grid with half a cell of margin all round.
    int cellSize() const { return std::min({kLargestCell, kAreaWidth / (columns() + 1), kAreaHeight / (rows() + 1)}); }
};

/// One try: a sheet on which words are added, each crossing one that is already there.
class Sheet {
public:
    Sheet(GridFrame frame, const Word& first, bool isAcross) : _frame(frame) {
        write({first, kSide / 2, kSide / 2, isAcross});
    }

    // Tries every place where the word shares a letter with a placed one, and writes it at the
    // highest score. Answers false, with the sheet unchanged, when no place is allowed.
    bool add(const Word& word, Dice& dice) {
        std::optional<PlacedWord> best;
        int bestScore = INT_MIN;
        for (const auto& candidate : crossingPlaces(word)) {
            const auto crossings = countCrossings(candidate);
            if (!crossings) continue;
            const auto bounds = _bounds.with(candidate);
            // A frame that must be filled rewards width, so 12 columns add 120. Otherwise size
            // costs, and rows more than columns: 12 columns by 9 rows take off 24 + 27 = 51. The
            // dice vary the choice between places that score nearly alike.
            const int shape = _frame.mustFill ? 10 * bounds.columns() : -bounds.columns() * 2 - bounds.rows() * 3;
            const int score = *crossings * 12 + shape + dice.below(10);
            if (score <= bestScore) continue;
            best = candidate;
            bestScore = score;
        }
        if (best) write(*best);
        return best.has_value();
    }

    bool suitsFrame() const {
        // Placing words keeps them within the frame but cannot promise to reach its edges, so an
        // exact fill can be judged only when every word is in.
        return _frame.mustFill ? _bounds.columns() == _frame.columns && _bounds.rows() == _frame.rows
                               : isInFrame(_bounds);
    }

    // Larger cells and more crossings raise the score; area and a shape taller than wide lower it.
    // For 10 columns by 8 rows with 6 crossings the cell is min(100, 688 / 11, 530 / 9) = 58, and
    // the score 174 + 72 - 40 - 0 = 206.
    int score() const {
        const int tallness = std::max(0, _bounds.rows() - _bounds.columns());
        return _bounds.cellSize() * 3 + _crossings * 12 - _bounds.columns() * _bounds.rows() / 2 - tallness * 20;
    }

    std::vector<PlacedWord> wordsFromOrigin() const {
        auto words = _words;
        for (auto& placed : words) {
            placed.column -= _bounds.left;
            placed.row -= _bounds.top;
        }
        // Shorter words come first and equal lengths go by the alphabet, so the order does not
        // show how the sheet was built.
        std::ranges::sort(words, {},
                          [](const PlacedWord& placed) { return std::pair(placed.word.size(), placed.word); });
        return words;
    }

private:
    /// Room for the widest frame on either side of the middle.
    static constexpr int kSide = 48;

    // The two flags tell which way words already run through the cell; a crossing has both set.
    struct Cell {
        char letter = 0;
        bool across = false;
        bool down = false;
    };

    // The grid is stored row by row, so a step down is a whole side: row 24, column 24 is cell 24
    // * 48 + 24 = 1176.
    static int indexOf(const PlacedWord& placed) { return placed.row * kSide + placed.column; }
    static int stepOf(bool isAcross) { return isAcross ? 1 : kSide; }

    bool isInFrame(const Bounds& bounds) const {
        return bounds.columns() <= _frame.columns && bounds.rows() <= _frame.rows;
    }

    // Lists places by matching letters only; `countCrossings` rejects the bad ones. With a word
    // across from column 24 in row 24, its letter 2 matching letter 1 of the new word gives a word
    // down from column 26, row 23. Two words that share several letters give several places.
    std::vector<PlacedWord> crossingPlaces(const Word& word) const {
        std::vector<PlacedWord> places;
        for (const auto& other : _words)
            for (int i = 0; i < std::ssize(other.word); ++i)
                for (int k = 0; k < std::ssize(word); ++k) {
                    if (word[k] != other.word[i]) continue;
                    if (other.isAcross)
                        places.push_back({word, other.column + i, other.row - k, false});
                    else
                        places.push_back({word, other.column - k, other.row + i, true});
                }
        return places;
    }

    /// Nothing when the word would leave the frame, clash, or touch a word that it does not cross.
    std::optional<int> countCrossings(const PlacedWord& placed) const {
        // This comes first because the cell lookups below have no range check of their own.
        if (!isInFrame(_bounds.with(placed))) return std::nullopt;
        const int step = stepOf(placed.isAcross);
        const int aside = stepOf(!placed.isAcross);
        int at = indexOf(placed);
        // The cell just before the word must be empty, or the two would read as one longer word.
        if (_cells[at - step].letter) return std::nullopt;
        int crossings = 0;
        for (const char letter : placed.word) {
            const Cell& cell = _cells[at];
            // A new letter needs empty cells on both sides, as a neighbour there would form a word
            // that nobody placed.
            const bool isFree = !cell.letter && !_cells[at - aside].letter && !_cells[at + aside].letter;
            // The letters must agree and the cell must not yet belong to a word in the same
            // direction, so that no word is laid along another.
            const bool isCrossing = cell.letter == letter && !(placed.isAcross ? cell.across : cell.down);
            if (!isFree && !isCrossing) return std::nullopt;
            crossings += isCrossing;
            at += step;
        }
        // The loop has left `at` one cell past the last letter, which must be empty for the same
        // reason as the cell before the first.
        return _cells[at].letter ? std::nullopt : std::optional(crossings);
    }

    void write(const PlacedWord& placed) {
        int at = indexOf(placed);
        for (const char letter : placed.word) {
            Cell& cell = _cells[at];
            // Counted before the letter is written, since a cell that is already filled is what
            // marks a crossing.
            _crossings += cell.letter != 0;
            cell.letter = letter;
            (placed.isAcross ? cell.across : cell.down) = true;
            at += stepOf(placed.isAcross);
        }
        _bounds = _bounds.with(placed);
        _words.push_back(placed);
    }

    GridFrame _frame;
    std::array<Cell, kSide * kSide> _cells{};
    std::vector<PlacedWord> _words;
    Bounds _bounds;
    int _crossings = 0;
};

/// Long words first, as they need the room; a word that does not fit yet gets its turn again later.
std::optional<Sheet> tryLayout(std::vector<Word> waiting, GridFrame frame, Dice& dice) {
    // The sort below is stable, so words of equal length keep this shuffled order and tries differ
    // even when sorted. When the draw is 0 the shuffled order stands as it is.
    dice.shuffle(waiting);
    if (dice.below(3) != 0) std::ranges::stable_sort(waiting, std::greater{}, &Word::size);
    // The first word needs nothing to cross, so it goes in through the constructor. The list must
    // not be empty here.
    Sheet sheet(frame, waiting.front(), dice.below(2) == 0);
    waiting.erase(waiting.begin());
    while (!waiting.empty()) {
        // The search does the work itself: `add` writes the word it accepts, and the search stops
        // there. The word found then has only to leave the waiting list.
        const auto added = std::ranges::find_if(waiting, [&](const Word& word) { return sheet.add(word, dice); });
        // The sheet changes only when a word goes in, so once every waiting word has been refused
        // the try is given up.
        if (added == waiting.end()) return std::nullopt;
        waiting.erase(added);
    }
    return sheet.suitsFrame() ? std::optional(sheet) : std::nullopt;
}

}  // namespace

// Answers nothing when none of the tries places every word in a suitable frame. All tries draw
// from the same dice, so each goes on from where the last one left them.
std::optional<std::vector<PlacedWord>> layOutCrossword(const std::vector<Word>& words, GridFrame frame, Dice& dice) {
    std::optional<Sheet> best;
    for (int i = 0; i < kTries; ++i) {
        auto sheet = tryLayout(words, frame, dice);
        // Only a strictly higher score replaces the best, so the earliest of equal layouts stays.
        if (sheet && (!best || sheet->score() > best->score())) best = std::move(sheet);
    }
    if (!best) return std::nullopt;
    return best->wordsFromOrigin();
}

}  // namespace qm::levels
