#pragma once

#include <string>

#include "data/levels/LevelTable.h"

// The level tables of the player's language. The new-player tables of a young English account replace the first levels.

namespace qm {

/// The sign in front of a price, with its blank.
std::string financeFlag();

const HowToPlayTable& tableHowToPlay();
const ChapterTable& tableNormalModeChapter();
/// The table that the current level comes from. A new-player table lacks the later levels: to look up any other level
/// than the current one, use findNormalSection.
const SectionTable& tableNormalModeSection();
/// The regular table, which lists every level of the language.
const SectionTable& tableAllNormalSections();
/// Null when the language has no levels that far.
const GridTable* tableNormalModeCrossSection(int sectionID);

/// The level's row, from the same bank as its grid; null when the language has no such level.
std::shared_ptr<const SectionRow> findNormalSection(int sectionID);

// Never null. German has no challenge of its own and plays the English one.
const ChapterTable* tableChallengeModeChapter();
const SectionTable* tableChallengeModeSection();
const GridTable* tableChallengeModeCrossSection();

}  // namespace qm
