/*
 * Tracks the newest level reached and the level being played, with the words, hints and rewards
 * that belong to them, under keys of the present language. Only the newest level is saved; the one
 * being played lives in memory and starts equal to it at each load. Entering a level goes through
 * unlockNextSection, which moves the newest level forward when needed, and then the word indexes
 * of the level are loaded. Progress inside a level is written only while the newest one is played.
 */
#include "player/save/ProgressSave.h"

#include <algorithm>

#include "base/Log.h"
#include "base/Random.h"
#include "data/Defs.h"
#include "data/TableConstant.h"
#include "data/levels/SectionId.h"
#include "player/LevelSelection.h"
#include "player/save/RemainingWords.h"
#include "player/save/SaveManager.h"
#include "player/save/SavedValues.h"
#include "player/user/UserManager.h"

namespace qm {
namespace {

// Saving, loading and cleaning share these names, and each use adds the language's ending.
constexpr char kFoundWordsKey[] = "_tCurAnswersWords";
constexpr char kHintedCellsKey[] = "_tCurAnswersWordsLetterStates";
constexpr char kComboKey[] = "curSectionComboCorrectNum";
constexpr char kExtraBonusKey[] = "curSectionExtraBonusPaid";

/// The level that a chapter lists at a place, from 1, if the tables hold it.
std::optional<SectionRef> findListedSection(int chapterID, int place) {
    const auto chapter = tableNormalModeChapter().find(chapterID);
    // Place 0 and a place past the end give nothing, which repairProgress relies on when it asks
    // for the level after the last.
    if (!chapter || place < 1 || place > std::ssize(chapter->SectionIDs)) return std::nullopt;
    const int sectionID = chapter->SectionIDs[place - 1];
    return findNormalSection(sectionID) ? std::optional(SectionRef{chapterID, sectionID}) : std::nullopt;
}

/// For a level that has left the tables, the last one before it, so that as little progress as possible is lost.
SectionRef nearestSection(int sectionID) {
    const std::vector<int>& ids = tableAllNormalSections().ids();
    // The search needs ids in ascending order. With 101, 102 and 104, a saved 103 gives 102 and a
    // saved 104 gives itself; 100 has nothing before it and gives kFirstSectionId.
    const auto after = std::upper_bound(ids.begin(), ids.end(), sectionID);
    const int nearest = after == ids.begin() ? kFirstSectionId : *std::prev(after);
    return {chapterOfSection(nearest), nearest};
}

/// A level that the tables lack has no words and the number 0.
SectionRow rowOf(int sectionID) {
    const auto row = findNormalSection(sectionID);
    return row ? *row : SectionRow{.ID = sectionID};
}

}  // namespace

int ProgressSave::getNewestLevelNumber() const { return rowOf(_nSectionID).Name; }

void ProgressSave::saveChapterSectionInfos(std::optional<SectionRef> section, bool isGM, bool transformToSpecialLevel) {
    unlockNextSection(section, isGM);
    // The level being played may have changed, so its word indexes are read anew unless the caller
    // asks to skip that. The check with the server follows in either case.
    if (!transformToSpecialLevel) loadRemainingWords();
    UserManager::getInstance().checkSynDataToServer();
}

void ProgressSave::unlockNextSection(std::optional<SectionRef> section, bool isGM) {
    // No section means that there is no next level: the flag is set and the current level stays.
    if (!section) {
        savePassAllChapterSections(true);
    } else if (findNormalSection(section->sectionID)) {
        _nCurChapterID = section->chapterID;
        _nCurSectionID = section->sectionID;
    } else {
        // Leaves before a field is changed, so an unknown level costs no progress.
        reportFault("there is no level {} to enter", section->sectionID);
        return;
    }

    SaveManager& save = SaveManager::getInstance();
    // Pairs compare the chapter first and the place second: chapter 2, place 1 is later than
    // chapter 1, place 9. Entering an earlier level therefore leaves the newest one alone, while
    // isGM may also move it back.
    if (isGM || std::pair(_nCurChapterID, rowOf(_nCurSectionID).SectionIndex) >
                    std::pair(_nChapterID, rowOf(_nSectionID).SectionIndex)) {
        // Must precede the feature check, which reads the newest level from the save object.
        storeNewestSection({_nCurChapterID, _nCurSectionID});
        save.checkSaveAllUIActivedStateYes(isGM);
    }
    save.saveUnlockedThemeIDs();
}

void ProgressSave::savePassAllChapterSections(YesNo pass) {
    saveField(_strPassAllChapterSections, perLanguage("passAllChapterSections"), pass);
}

SectionRef ProgressSave::randomHiddenLevel() const {
    const auto range = TableConstant::CONST_HIDDEN_LEVEL_RANGE[SaveManager::getInstance()._strLanguageLibTypeFlag];
    std::vector<int> ids = tableAllNormalSections().ids();
    const auto isOutside = [&](int id) { return id < range.start || id > range.finish; };
    // Levels outside the range are dropped only if one remains: a range of 10 to 20 turns 5, 12
    // and 25 into 12, but leaves 5 and 25 both in the draw.
    if (!std::all_of(ids.begin(), ids.end(), isOutside)) std::erase_if(ids, isOutside);
    // With no levels in the table there is nothing to draw, so the newest one is replayed.
    if (ids.empty()) return {nHiddenLevelChapterID, _nSectionID};
    return {nHiddenLevelChapterID, ids[getRandomNumBetween(0, static_cast<int>(ids.size()) - 1)]};
}

// Changes memory only, so the next load returns to the newest level.
void ProgressSave::saveHiddenLevelSection(SectionRef section) {
    _nCurChapterID = section.chapterID;
    _nCurSectionID = section.sectionID;
}

// Replaces the whole list. On a replay the call does nothing, since the saved words belong to the
// newest level.
void ProgressSave::saveCurSectionAnswersWords(std::vector<std::string> words) {
    if (isPlayingNewestSection()) saveField(_tCurAnswersWords, perLanguage(kFoundWordsKey), std::move(words));
}

void ProgressSave::saveCurSectionAnswersWordsLetterStates(std::vector<std::string> cells) {
    if (!isPlayingNewestSection()) return;
    saveField(_tCurAnswersWordsLetterStates, perLanguage(kHintedCellsKey), std::move(cells));
}

void ProgressSave::saveCurSectionComboCorrectNum(int num) {
    if (isPlayingNewestSection()) saveField(_nCurSectionComboCorrectNum, perLanguage(kComboKey), num);
}

// Stores the level's number instead of a plain flag, so a record left from one level does not
// count as paid for another.
void ProgressSave::saveExtraBonusPaid(int sectionID) {
    if (sectionID == _nSectionID) setStr(perLanguage(kExtraBonusKey), sectionID);
}

bool ProgressSave::isExtraBonusPaid(int sectionID) const {
    return getSavedCount(perLanguage(kExtraBonusKey)) == sectionID;
}

void ProgressSave::cleanInfos(bool force) {
    // The usual call protects the newest level's progress from a replay; force clears it
    // regardless.
    if (!force && !isPlayingNewestSection()) return;
    deleteField(_tCurAnswersWords, perLanguage(kFoundWordsKey));
    deleteField(_tCurAnswersWordsLetterStates, perLanguage(kHintedCellsKey));
    deleteField(_nCurSectionComboCorrectNum, perLanguage(kComboKey));
    deleteStr(perLanguage(kExtraBonusKey));
}

// The row and its count are written together, because the count only has meaning for that row.
void ProgressSave::saveCurExtraInfos(int id, int collectNum) {
    saveField(_nCurExtraRewardID, perLanguage("curExtraRewardID"), id);
    saveField(_nCurExtraWordsCollectNum, perLanguage("curExtraWordsCollectNum"), collectNum);
}

void ProgressSave::saveCurExtraAddCollect() {
    saveCurExtraInfos(_nCurExtraRewardID, changedCount(_nCurExtraWordsCollectNum, 1));
}

void ProgressSave::saveCurSectionExtraWordsRemainIndexes(const SectionRow& playing, std::vector<int> indexes,
                                                         bool deleteNullTable) {
    // The version is kept beside the indexes, since they point into a word list that may differ
    // between versions; loadRemainingWords passes the row's version when it reads them.
    _tCurSectionExtraWordsIndexes = {std::move(indexes), playing.VersionID};
    saveTable(extraIndexesKey(playing.ID), tableOf(_tCurSectionExtraWordsIndexes));
    // An empty list is normally kept in the save as a table of its own; the caller can ask to have
    // it removed instead.
    if (deleteNullTable && _tCurSectionExtraWordsIndexes.indexes.empty()) deleteStr(extraIndexesKey(playing.ID));
}

void ProgressSave::saveCurSectionUnLimitedTimeRewardAnswersRemainIndexes(const SectionRow& playing,
                                                                         std::vector<int> indexes) {
    saveField(_tCurSectionUnLimitedTimeRewardAnswersIndexes, rewardIndexesKey(playing.ID), std::move(indexes));
    if (_tCurSectionUnLimitedTimeRewardAnswersIndexes.empty()) deleteStr(rewardIndexesKey(playing.ID));
}

void ProgressSave::saveCurHowIDAdd() { addToField(_nCurHowID, perLanguage("curHowID")); }

void ProgressSave::loadProgress() {
    // The chapter serves only to guess a level when none is saved: its first one. The limit keeps
    // that guess from going past the chapter of the challenge base.
    const int chapterID = std::min(getSavedCount(perLanguage("chapterID"), 1), chapterOfSection(kChallengeSectionBase));
    const SectionRef newest = nearestSection(getSavedCount(perLanguage("sectionID"), normalSectionId(chapterID, 1)));
    // The chapter is taken from the level found, not from the saved chapter, so the two agree even
    // when the level had to be replaced.
    _nCurChapterID = _nChapterID = newest.chapterID;
    _nCurSectionID = _nSectionID = newest.sectionID;
    _nSectionVersionID = getSavedCount(perLanguage("sectionVersionID"));
    _strPassAllChapterSections = getSavedFlag<YesNo>(perLanguage("passAllChapterSections"));

    _tCurAnswersWords = textsOf(getSavedTable(perLanguage(kFoundWordsKey)));
    _tCurAnswersWordsLetterStates = textsOf(getSavedTable(perLanguage(kHintedCellsKey)));
    _nCurSectionComboCorrectNum = getSavedCount(perLanguage(kComboKey));
    _nCurExtraRewardID = getSavedCount(perLanguage("curExtraRewardID"), TableConstant::CONST_INITIAL_EXTRA_ID);
    _nCurExtraWordsCollectNum = getSavedCount(perLanguage("curExtraWordsCollectNum"));
    _nCurHowID = getSavedCount(perLanguage("curHowID"), 1);
    // Comes last because it depends on the current and the newest level set above.
    loadRemainingWords();
}

// For a player who had passed all levels, looks whether the tables now hold a further one. If so
// it becomes the newest level and the flag is cleared; if not, a level is drawn for replay.
void ProgressSave::repairProgress() {
    if (!_strPassAllChapterSections) return;
    const SectionRow last = rowOf(_nSectionID);
    // After place 20 of chapter 3 this tries place 21, and then place 1 of chapter 4.
    auto next = findListedSection(last.ChapterID, last.SectionIndex + 1);
    if (!next) next = findListedSection(last.ChapterID + 1, 1);

    if (next) {
        storeNewestSection(*next);
    } else {
        saveHiddenLevelSection(randomHiddenLevel());
        // Forced, because the level being played has just become the drawn one and the finished
        // level's progress has to go all the same.
        cleanInfos(true);
    }
    savePassAllChapterSections(!next);
    loadRemainingWords();
}

// Also makes the stored level the one being played, so the two are equal afterwards.
void ProgressSave::storeNewestSection(SectionRef section) {
    saveField(_nChapterID, perLanguage("chapterID"), section.chapterID);
    saveField(_nSectionID, perLanguage("sectionID"), section.sectionID);
    saveField(_nSectionVersionID, perLanguage("sectionVersionID"), rowOf(section.sectionID).VersionID);
    _nCurChapterID = section.chapterID;
    _nCurSectionID = section.sectionID;
}

void ProgressSave::loadRemainingWords() {
    const SectionRow row = rowOf(_nCurSectionID);
    _tCurSectionExtraWordsIndexes = getSavedExtraIndexes(row, row.VersionID);

    // Cleared before the early return, so that a replay does not keep the reward indexes of the
    // level played before.
    _tCurSectionUnLimitedTimeRewardAnswersIndexes.clear();
    if (_nCurSectionID != _nSectionID) return;
    const Value saved = getSavedTable(rewardIndexesKey(row.ID));
    // When no table is saved, the level starts with the full list from its row.
    _tCurSectionUnLimitedTimeRewardAnswersIndexes =
        saved.isTable() ? countsOf(saved) : row.UnLimitedTimeRewardAnswerIndex;
}

}  // namespace qm
