#pragma once

#include <string>

#include "player/save/SavedTypes.h"

// What each level, normal or challenge, has saved of the words that are still to be found.

namespace qm {

struct SectionRow;

std::string extraIndexesKey(int sectionID);
std::string rewardIndexesKey(int sectionID);

/// Every extra word of the row, marked with `versionID`, when the level has nothing saved.
ExtraWordsIndexes getSavedExtraIndexes(const SectionRow& row, int versionID);

}  // namespace qm
