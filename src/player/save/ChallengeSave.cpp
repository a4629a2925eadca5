/*
 * Saves the daily challenge: the level being played, the state inside it, and a history of results
 * by date. Entering a level goes through saveChallengeChapterSectionIDs, and finishing one through
 * saveChallengeChapterSectionInfos, which files the result under _tChallengeLastDate, so that date
 * must be set beforehand. The section, the found words and the hinted letters are saved per
 * language, while the chapter, the combo and the history are shared by all languages.
 * loadChallenge restores the fields and prunes the history.
 */
#include "player/save/ChallengeSave.h"

#include "base/Dates.h"
#include "data/TableConstant.h"
#include "data/Types.h"
#include "player/LevelSelection.h"
#include "player/save/RemainingWords.h"
#include "player/save/SaveManager.h"
#include "player/save/SavedValues.h"

namespace qm {
namespace {

constexpr char kSectionKey[] = "challengeSectionID";
constexpr char kFoundWordsKey[] = "_tCurChallengeAnswersWords";
constexpr char kHintedLettersKey[] = "_tCurChallengeAnswersWordsLetterStates";
// The combo and the history are saved under these keys as they stand, without a language suffix.
constexpr char kComboKey[] = "curChallengeSectionComboCorrectNum";
constexpr char kHistoryKey[] = "challengeHistoryResult";

// The chapter is shared between languages but the section is not. Were the other languages' levels
// kept, a language switch would pair the new chapter with an old section and its old words.
void deleteLevelsOfOtherLanguages() {
    for (const LanguageFlags& language : kLanguages) {
        if (language.saveSuffix == SaveManager::getInstance()._strLanguageSaveTypeFlag) continue;
        for (const char* key : {kSectionKey, kFoundWordsKey, kHintedLettersKey}) {
            deleteStr(std::string(key) + language.saveSuffix);
        }
    }
}

int countChallengeChapters() {
    const ChapterTable* chapters = tableChallengeModeChapter();
    // Without the chapter table, the last difficulty level stands in for the number of chapters.
    return chapters ? static_cast<int>(chapters->size()) : kType::kChallengeDifficulty::level5;
}

}  // namespace

void ChallengeSave::saveCurChallengeSectionAnswersWords(Table words) {
    saveField(_tCurChallengeAnswersWords, perLanguage(kFoundWordsKey), std::move(words));
}

void ChallengeSave::saveCurChallengeSectionAnswersWordsLetterStates(Table letters) {
    saveField(_tCurChallengeAnswersWordsLetterStates, perLanguage(kHintedLettersKey), std::move(letters));
}

void ChallengeSave::saveCurChallengeSectionComboCorrectNum(int num) {
    saveField(_nCurChallengeSectionComboCorrectNum, kComboKey, num);
}

void ChallengeSave::saveChallengeLastDate() {
    saveField(_tChallengeLastDate, "_tChallengeLastDate", localNow().dateNumber());
}

void ChallengeSave::saveChallengeLifeValue(int lives) {
    saveField(_tChallengeLifeValue, "_tChallengeLifeValue", lives);
}

void ChallengeSave::saveChallengeHelpDidShow() { addToField(_tChallengeHelpDidShow, "_tChallengeHelpDidShow"); }

void ChallengeSave::saveChallengeContinueTimes(int times) {
    saveField(_tChallengeContinueTimes, "_tChallengeContinueTimes", times);
}

void ChallengeSave::saveChallengeChapterSectionInfos(std::optional<SectionRef> next) {
    // A day without a record starts at -1, so the first result with a next level makes it 0 and
    // the second makes it 1. The reference points into the map, so changing `passed` changes the
    // history that storeHistory then writes.
    int& passed = _tChallengeHistoryResult.try_emplace(_tChallengeLastDate, -1).first->second;
    // The last level sets the full number of chapters instead of adding one, so a finished day has
    // the same count however it was reached.
    passed = next ? changedCount(passed, 1) : countChallengeChapters();
    storeHistory();
    // Without a next level, the chapter and section keep their last values.
    if (next) {
        storeChallengeSection(*next);
        deleteLevelsOfOtherLanguages();
    }
    // The finished level's words, letters and combo are cleared in either case, or the next level
    // would open with them.
    deleteField(_tCurChallengeAnswersWords, perLanguage(kFoundWordsKey));
    deleteField(_tCurChallengeAnswersWordsLetterStates, perLanguage(kHintedLettersKey));
    deleteField(_nCurChallengeSectionComboCorrectNum, kComboKey);
}

void ChallengeSave::saveChallengeChapterSectionIDs(SectionRef section) {
    storeChallengeSection(section);
    const SectionTable* sections = tableChallengeModeSection();
    const auto row = sections ? sections->find(section.sectionID) : nullptr;
    // The extra words live in SaveManager, so this call changes state outside the challenge. A
    // section that the table lacks is passed on as a row with nothing but its ID set.
    SaveManager::getInstance()._tCurSectionExtraWordsIndexes =
        getSavedExtraIndexes(row ? *row : SectionRow{.ID = section.sectionID}, 0);
}

// The key depends on the present language, so the member may be out of date after a switch; it is
// refreshed here along with the result.
int ChallengeSave::getChallengeSectionID() { return _nChallengeSectionID = getSavedCount(perLanguage(kSectionKey)); }

void ChallengeSave::loadChallenge() {
    _nChallengeChapterID = getSavedCount("challengeChapterID");
    _nChallengeSectionID = getSavedCount(perLanguage(kSectionKey));
    _tChallengeLastDate = getSavedCount("_tChallengeLastDate");
    _tChallengeLifeValue = getSavedCount("_tChallengeLifeValue", kChallengeLives);
    _tChallengeHelpDidShow = getSavedCount("_tChallengeHelpDidShow");
    _tChallengeContinueTimes = getSavedCount("_tChallengeContinueTimes");
    _tCurChallengeAnswersWords = getSavedTable(perLanguage(kFoundWordsKey)).asTable();
    _tCurChallengeAnswersWordsLetterStates = getSavedTable(perLanguage(kHintedLettersKey)).asTable();
    _nCurChallengeSectionComboCorrectNum = getSavedCount(kComboKey);

    _tChallengeHistoryResult.clear();
    const Value history = getSavedTable(kHistoryKey);
    for (const auto& [date, passed] : history.asTable()) {
        // Dates are the keys of the history, so an entry whose key did not come back as a number
        // is left out.
        if (date.isNumber()) _tChallengeHistoryResult[countOf(date.number())] = countOf(passed);
    }
    // Comes last, since it edits the loaded map and may write it back; run earlier, it would save
    // a history not yet read.
    forgetOldHistory();
}

void ChallengeSave::storeChallengeSection(SectionRef section) {
    saveField(_nChallengeChapterID, "challengeChapterID", section.chapterID);
    saveField(_nChallengeSectionID, perLanguage(kSectionKey), section.sectionID);
}

void ChallengeSave::storeHistory() const {
    Table history;
    for (const auto& [date, passed] : _tChallengeHistoryResult) history.set(date, passed);
    saveTable(kHistoryKey, history);
}

/// On the first of a month, drops the month that the calendar can no longer page back to.
void ChallengeSave::forgetOldHistory() {
    const LocalTime today = localNow();
    if (today.day != 1) return;
    // Months are counted from year 0 with January as 0, so that going back crosses a year by plain
    // subtraction. If the constant were 2, 1 March 2024 would give 24290 - 3 = 24287, which is
    // year 2023 and remainder 11: December 2023.
    const int months = today.year * 12 + today.month - 1 - (TableConstant::CONST_CALENDAR_HISTORY_PAGE_NUM + 1);
    // Runs to 31 whatever the month's length, since erasing a date that has no entry does nothing.
    for (LocalTime old{months / 12, months % 12 + 1, 1}; old.day <= 31; ++old.day) {
        _tChallengeHistoryResult.erase(old.dateNumber());
    }
    storeHistory();
}

}  // namespace qm
