/*
 * Builds the per-language keys for a level's unfound words and works out which extra words remain.
 */
#include "player/save/RemainingWords.h"

#include <fmt/format.h>

#include <numeric>

#include "data/levels/LevelRows.h"
#include "player/save/SavedValues.h"

namespace qm {

std::string extraIndexesKey(int sectionID) { return perLanguage(fmt::format("section_{}_ExtraIndexes", sectionID)); }

std::string rewardIndexesKey(int sectionID) {
    return perLanguage(fmt::format("section_{}_UnLimitedTimeRewardAnswerIndex", sectionID));
}

ExtraWordsIndexes getSavedExtraIndexes(const SectionRow& row, int versionID) {
    if (const Value saved = getSavedTable(extraIndexesKey(row.ID)); saved.isTable()) return extraWordsIndexesOf(saved);
    // Reached only without a saved table, so a saved one with no places left stays empty. A row
    // with three ExtraWords gives 1, 2, 3.
    ExtraWordsIndexes all{std::vector<int>(row.ExtraWords.size()), versionID};
    std::iota(all.indexes.begin(), all.indexes.end(), 1);
    return all;
}

}  // namespace qm
