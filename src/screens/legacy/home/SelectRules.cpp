/*
 * Works out what the chapter and level rows show, from values passed in and without changing them.
 * The finished count from standingOf is what levelStateAt compares a place with.
 */
#include "screens/legacy/home/SelectRules.h"

#include <algorithm>

#include "player/save/SpecialLevelSave.h"

namespace qm {
namespace {

std::vector<int> listOfChapter(const std::map<int, std::vector<int>>& lists, int chapterID) {
    const auto found = lists.find(chapterID);
    return found == lists.end() ? std::vector<int>{} : found->second;
}

}  // namespace

ChapterStanding standingOf(const ChapterRow& chapter, const Progress& progress) {
    const int total = static_cast<int>(chapter.SectionIDs.size());
    if (progress.allPassed) return {true, total, total};
    if (!progress.last) return chapter.ID == 1 ? ChapterStanding{true, 0, total} : ChapterStanding{false, {}, total};

    // If the last passed level is the 5th of chapter 3, chapter 2 is complete, chapter 3 has 5
    // finished and chapter 4 is locked at 0. Chapter 4 unlocks once its first level is the newest.
    const int lastChapter = progress.last->ChapterID;
    if (lastChapter > chapter.ID) return {true, total, total};
    if (lastChapter == chapter.ID) return {true, progress.last->SectionIndex, total};
    const bool isNext = lastChapter + 1 == chapter.ID && total > 0 && chapter.SectionIDs[0] == progress.newestSectionID;
    return {isNext, 0, total};
}

std::string levelStateAt(int place, int finished) {
    if (place <= finished) return "finish";
    return place == finished + 1 ? "wait" : "lock";
}

bool offersSpecialLevel(const SectionRow& level, const SpecialLevelSave& save) {
    if (level.AnswersSpecial.empty()) return false;
    const std::vector<int> ids = listOfChapter(save._ChapterUnlockedSpecialLevelSectionIDs, level.ChapterID);
    const std::vector<int> versions = listOfChapter(save._ChapterUnlockedSpecialLevelSectionVersion, level.ChapterID);
    // The ID and version lists run in parallel. With ids {11, 14} and versions {2}, level 11 is
    // offered up to version 2, and level 14 at any version.
    const auto place = std::ranges::find(ids, level.ID) - ids.begin();
    if (place == std::ssize(ids)) return false;
    // Without a saved version, the player keeps what was unlocked.
    return place >= std::ssize(versions) || level.VersionID <= versions[place];
}

}  // namespace qm
