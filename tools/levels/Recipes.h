#pragma once

#include <climits>

#include "Crossword.h"

namespace qm::levels {

/// What makes a level as hard as its place asks.
struct Recipe {
    int letters = 0;
    int fewestWords = 0;
    int mostWords = 0;
    int shortestWord = kShortestWord;
    int mostShortWords = INT_MAX;  ///< Words of the shortest length: they are the least fun to hunt for.
    int rarestRank = INT_MAX;
    GridFrame frame = {12, 9};      ///< At most this, a cell is 52 points or more on the screen.
    bool isWordList = false;        ///< The answers are listed, not crossed.
    bool asksForEveryWord = false;  ///< For an answer area that knows no extra words.
    bool hasSortedLetters = false;  ///< The tiles stand in alphabetical order.
};

/// `number` is the level number shown to the player. `hurry` above 1 climbs that much faster, for a short table.
Recipe normalRecipe(int number, bool endsChapter, int hurry);

/// `largestWheel` is the size of the wheels that end difficulty 5.
Recipe challengeRecipe(int difficulty, int index, int largestWheel);

/// The last French challenge: eight long words in a wide, flat grid.
Recipe frenchFinaleRecipe();

/// `index` is the level's place in its day, 1 to 5.
Recipe starRecipe(int index);
Recipe letterLimitedRecipe(int index);

}  // namespace qm::levels
