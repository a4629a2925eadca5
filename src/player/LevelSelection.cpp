/*
 * Picks the level tables for the player by putting a table name together and asking LevelTables
 * for it. The name ends in the language flag or, for early English levels, in a new-player bank
 * chosen by bankOf(). Rows and grids of a level both go through bankOf() with the same id, which
 * keeps them from the same bank.
 */
#include "player/LevelSelection.h"

#include "data/Language.h"
#include "data/levels/LevelTables.h"
#include "data/levels/SectionId.h"
#include "host/HelpFunc.h"
#include "player/save/SaveManager.h"

namespace qm {
namespace {

const std::string& libFlag() { return SaveManager::getInstance()._strLanguageLibTypeFlag; }

LevelTables& tables() { return LevelTables::getInstance(); }

/// How the names of the tables that hold a level end: the language, after the new-player bank if one applies.
std::string bankOf(int sectionID) {
    const SaveManager& save = SaveManager::getInstance();
    // The new-player banks exist for English alone, so other languages leave here.
    if (libFlag() != "EN") return libFlag();
    // Each bank needs the save's flag, a level within its range and the host's consent. New31EN is
    // tried first; past its last level, a save that also has newUser can still fall to NewEN.
    if (save.newUser31 && sectionID <= kLastNew31SectionId && host().getQuestionThreeOne() == 1) return "New31EN";
    if (save.newUser && sectionID <= kLastNewSectionId && host().getQuestionBank() == 1) return "NewEN";
    return "EN";
}

std::string challengeBank() { return libFlag() == "GE" ? "EN" : libFlag(); }

// Dereferences at once, so the table must exist for the bank. The functions that return a pointer
// pass a null on instead.
const SectionTable& sectionsOf(const std::string& bank) { return *tables().sections("TableNormalModeSection" + bank); }

}  // namespace

std::string financeFlag() { return FinanceFlag[libFlag()]; }

const HowToPlayTable& tableHowToPlay() { return *tables().howToPlay("TableHowToPlay" + libFlag()); }

const ChapterTable& tableNormalModeChapter() { return *tables().chapters("TableNormalModeChapter" + libFlag()); }

// The answer can change when the current level moves past a bank's last one, so a kept reference
// may be to the wrong table.
const SectionTable& tableNormalModeSection() { return sectionsOf(bankOf(SaveManager::getInstance()._nCurSectionID)); }

const SectionTable& tableAllNormalSections() { return sectionsOf(libFlag()); }

const GridTable* tableNormalModeCrossSection(int sectionID) {
    // Table number 3 in the bank NewEN, for example, gives TableCrossSection3NewEN.
    return tables().grids("TableCrossSection" + std::to_string(crossSectionTableNumber(sectionID)) + bankOf(sectionID));
}

std::shared_ptr<const SectionRow> findNormalSection(int sectionID) {
    return sectionsOf(bankOf(sectionID)).find(sectionID);
}

const ChapterTable* tableChallengeModeChapter() {
    return tables().chapters("TableChallengeModeChapter" + challengeBank());
}

const SectionTable* tableChallengeModeSection() {
    return tables().sections("TableChallengeModeSection" + challengeBank());
}

const GridTable* tableChallengeModeCrossSection() {
    return tables().grids("TableChallengeCrossSection" + challengeBank());
}

}  // namespace qm
