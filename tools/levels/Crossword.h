#pragma once

#include <optional>

#include "Dice.h"
#include "Words.h"

namespace qm::levels {

struct PlacedWord {
    Word word;
    int column = 0;
    int row = 0;
    bool isAcross = true;
};

/// The size that a grid must keep to, in cells.
struct GridFrame {
    int columns = 0;
    int rows = 0;
    bool mustFill = false;  ///< The grid is to span exactly this size.
};

/// The best of many tries at one connected crossword of all the words: large cells, many crossings, wider than tall.
/// Words touch only where they cross; the top left corner is {0, 0}; shorter words come first.
std::optional<std::vector<PlacedWord>> layOutCrossword(const std::vector<Word>& words, GridFrame frame, Dice& dice);

}  // namespace qm::levels
