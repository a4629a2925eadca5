/*
 * Keeps each chapter's special levels in an id list, with a state list and a version list matched
 * to it by position. A change goes to the maps in memory and then, as whole tables, to the
 * per-language keys. The id has to be on its list before a state can be saved for it, and a load
 * replaces all three maps.
 */
#include "player/save/SpecialLevelSave.h"

#include "base/Lists.h"
#include "player/LevelSelection.h"
#include "player/save/SavedValues.h"

namespace qm {
namespace {

constexpr char kIDsKey[] = "specialLevel";
constexpr char kStatesKey[] = "specialLevelState";
constexpr char kVersionsKey[] = "specialLevelVersion";

template <class T>
using ByChapter = std::map<int, std::vector<T>>;

template <class T>
ByChapter<T> getSavedLists(std::string_view key, std::vector<T> (*read)(const Value&)) {
    ByChapter<T> lists;
    const Value saved = getSavedTable(perLanguage(key));
    for (const auto& [chapter, list] : saved.asTable()) {
        // Entries under text keys are skipped; the number key is the chapter.
        if (chapter.isNumber()) lists[countOf(chapter.number())] = read(list);
    }
    return lists;
}

template <class T>
void saveLists(std::string_view key, const ByChapter<T>& lists) {
    Table table;
    for (const auto& [chapter, list] : lists) table.set(chapter, Table::listOf(list));
    saveTable(perLanguage(key), table);
}

}  // namespace

void SpecialLevelSave::saveSpecialLevel(int chapterID, int sectionID, const std::string& state) {
    // The id goes first: the state is placed by the id's position, and a chapter without an id
    // list is left alone.
    saveSpecialLevelSection(chapterID, sectionID);
    saveSpecialLevelState(chapterID, sectionID, state);
}

void SpecialLevelSave::saveSpecialLevelSection(int chapterID, int sectionID) {
    std::vector<int>& ids = _ChapterUnlockedSpecialLevelSectionIDs[chapterID];
    // An id is added once, since a repeat would take up a position of its own in the parallel
    // lists.
    if (!contains(ids, sectionID)) ids.push_back(sectionID);
    saveLists(kIDsKey, _ChapterUnlockedSpecialLevelSectionIDs);
}

void SpecialLevelSave::saveSpecialLevelState(int chapterID, int sectionID, const std::string& state) {
    const auto chapter = _ChapterUnlockedSpecialLevelSectionIDs.find(chapterID);
    if (chapter == _ChapterUnlockedSpecialLevelSectionIDs.end()) return;
    const std::vector<int>& ids = chapter->second;
    std::vector<std::string>& states = _ChapterUnlockedSpecialLevelSectionState[chapterID];
    const auto row = findNormalSection(sectionID);

    for (std::size_t place = 0; place < ids.size(); ++place) {
        // An id just added has no state yet, so the lists grow here. With ids 7 and 8 and one
        // state, saving for 8 passes place 0, finds place 1 equal to the size, and appends.
        if (place == states.size()) {
            states.push_back(state);
            // The version is recorded when the entry is appended and not on later state changes;
            // it is 0 when no row is found.
            _ChapterUnlockedSpecialLevelSectionVersion[chapterID].push_back(row ? row->VersionID : 0);
        } else if (ids[place] == sectionID && states[place] != "finish") {
            states[place] = state;
            break;
        }
    }
    saveLists(kStatesKey, _ChapterUnlockedSpecialLevelSectionState);
    saveLists(kVersionsKey, _ChapterUnlockedSpecialLevelSectionVersion);
}

std::string SpecialLevelSave::getSpecialLevelState(int chapterID, int sectionID) const {
    const auto ids = _ChapterUnlockedSpecialLevelSectionIDs.find(chapterID);
    const auto states = _ChapterUnlockedSpecialLevelSectionState.find(chapterID);
    if (ids != _ChapterUnlockedSpecialLevelSectionIDs.end() &&
        states != _ChapterUnlockedSpecialLevelSectionState.end()) {
        // The id list can be longer than the state list, so the shorter one bounds the search. An
        // id still without a state ends in "error".
        for (std::size_t place = 0; place < std::min(ids->second.size(), states->second.size()); ++place) {
            if (ids->second[place] == sectionID) return states->second[place];
        }
    }
    return "error";
}

void SpecialLevelSave::loadSpecialLevels() {
    _ChapterUnlockedSpecialLevelSectionIDs = getSavedLists(kIDsKey, countsOf);
    _ChapterUnlockedSpecialLevelSectionState = getSavedLists(kStatesKey, textsOf);
    _ChapterUnlockedSpecialLevelSectionVersion = getSavedLists(kVersionsKey, countsOf);
    // Written straight back, so the key holds the lists as they were read, even if it was absent
    // before.
    saveLists(kVersionsKey, _ChapterUnlockedSpecialLevelSectionVersion);
}

}  // namespace qm
