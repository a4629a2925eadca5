#include "Recipes.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace qm::levels {
namespace {

/// A stretch of the normal progression.
struct Stage {
    int lastLevel;
    /// Wheel sizes, repeated level by level. The small ones are the rests between harder levels.
    std::string_view rhythm;
    int finale;  ///< The wheel size that ends a chapter.
    int words;   ///< Grid words that a wheel of six letters aims at; two more or fewer for each letter.
    int fewestWords;
    int rarestRank;
};

constexpr std::array kStages = {
    Stage{15, "4", 4, 7, 3, 3500},           Stage{25, "44454", 5, 7, 3, 4000},
    Stage{50, "55455", 5, 7, 4, 5000},       Stage{80, "55545", 6, 8, 4, 6000},
    Stage{140, "56556", 6, 8, 5, 7500},      Stage{260, "66566", 7, 9, 5, 9000},
    Stage{500, "66756", 7, 9, 6, 11000},     Stage{995, "6765776", 7, 10, 6, 14000},
    Stage{2000, "7677567", 7, 10, 7, 18000}, Stage{INT_MAX, "7677677", 7, 11, 7, INT_MAX},
};

/// Up to here the grids stay small enough for large letters.
constexpr int kLastSmallGridLevel = 140;

}  // namespace

Recipe normalRecipe(int number, bool endsChapter, int hurry) {
    // The first hundred levels teach the game at the same pace in every language.
    const int progress = number <= 100 ? number : 100 + (number - 100) * hurry;
    const Stage& stage = *std::ranges::find_if(kStages, [&](const Stage& s) { return progress <= s.lastLevel; });
    Recipe recipe;
    recipe.letters = endsChapter ? stage.finale : stage.rhythm[(number - 1) % stage.rhythm.size()] - '0';
    const int aim = stage.words + (recipe.letters - 6) * (recipe.letters == 4 ? 3 : 4) / 2 + (endsChapter ? 1 : 0);
    recipe.mostWords = std::max(aim, stage.fewestWords);
    recipe.fewestWords = std::max(aim - (stage.lastLevel > 995 ? 4 : 2), stage.fewestWords);
    if (recipe.letters >= 6) recipe.mostShortWords = 4;
    recipe.rarestRank = stage.rarestRank;
    if (number <= kLastSmallGridLevel) recipe.frame = {10, 8};
    return recipe;
}

Recipe challengeRecipe(int difficulty, int index, int largestWheel) {
    constexpr std::array<Recipe, 5> kDifficulties = {{
        {.letters = 5, .fewestWords = 5, .mostWords = 6, .rarestRank = 7000},
        {.letters = 6, .fewestWords = 7, .mostWords = 8, .mostShortWords = 4, .rarestRank = 9000},
        {.letters = 6, .fewestWords = 9, .mostWords = 10, .mostShortWords = 3, .rarestRank = 14000},
        {.letters = 7, .fewestWords = 11, .mostWords = 12, .mostShortWords = 3, .rarestRank = 18000},
        {.letters = 7, .fewestWords = 12, .mostWords = 14, .shortestWord = 4, .frame = {13, 10}},
    }};
    Recipe recipe = kDifficulties.at(difficulty - 1);
    if (difficulty == std::ssize(kDifficulties) && index % 2 == 0) recipe.letters = largestWheel;
    recipe.hasSortedLetters = true;
    return recipe;
}

Recipe frenchFinaleRecipe() {
    return {.letters = 7,
            .fewestWords = 8,
            .mostWords = 8,
            .shortestWord = 5,
            .frame = {15, 7, true},
            .hasSortedLetters = true};
}

Recipe starRecipe(int index) {
    constexpr std::array kLetters = {5, 5, 6, 6, 7};
    constexpr std::array kFewestWords = {5, 6, 7, 8, 9};
    Recipe recipe{.letters = kLetters.at(index - 1),
                  .fewestWords = kFewestWords.at(index - 1),
                  .isWordList = true,
                  .asksForEveryWord = true};
    recipe.mostWords = recipe.fewestWords + 3;
    recipe.shortestWord = std::max(kShortestWord, recipe.letters - 3);
    return recipe;
}

Recipe letterLimitedRecipe(int index) {
    constexpr std::array kLetters = {4, 5, 5, 6, 7};
    return {.letters = kLetters.at(index - 1),
            .fewestWords = index + 2,
            .mostWords = index + 3,
            .mostShortWords = 3,
            .rarestRank = 12000,
            .isWordList = true};
}

}  // namespace qm::levels
