#pragma once

#include <memory>
#include <optional>
#include <string>

#include "data/levels/LevelRows.h"

namespace qm {

class SpecialLevelSave;

/// How far the player has come.
struct Progress {
    bool allPassed = false;
    int newestSectionID = 0;
    /// The level before the newest; null while the newest is the very first.
    std::shared_ptr<const SectionRow> last;
};

/// What the row of a chapter shows.
struct ChapterStanding {
    bool unlocked = false;
    /// Levels finished. A locked chapter has no count until the player has passed a level.
    std::optional<int> finished;
    int total = 0;

    bool isCleared() const { return unlocked && finished == total; }
    bool operator==(const ChapterStanding&) const = default;
};

ChapterStanding standingOf(const ChapterRow& chapter, const Progress& progress);

/// "finish", "wait" or "lock", for the level at a place of its chapter, from 1.
std::string levelStateAt(int place, int finished);

/// Whether the special form of a level is on offer: unlocked, and not for an older version of the level.
bool offersSpecialLevel(const SectionRow& level, const SpecialLevelSave& save);

}  // namespace qm
