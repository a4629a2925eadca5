#pragma once

#include <map>
#include <optional>

#include "base/Value.h"
#include "player/save/SavedTypes.h"

namespace qm {

/// The lives of a day's challenge chain as it starts, and as a revive restores them; a wrong word costs one.
inline constexpr int kChallengeLives = 3;

/// The daily challenge.
class ChallengeSave {
public:
    int _nChallengeChapterID = 0;
    int _nChallengeSectionID = 0;  ///< Of the present language.
    DateNumber _tChallengeLastDate = 0;
    int _tChallengeLifeValue = kChallengeLives;
    int _tChallengeHelpDidShow = 0;
    int _tChallengeContinueTimes = 0;
    std::map<DateNumber, int> _tChallengeHistoryResult;  ///< Levels passed on each day.

    // Inside the level. Each kind of answer area keeps entries of its own form, and must expect those of another.
    Table _tCurChallengeAnswersWords;
    Table _tCurChallengeAnswersWordsLetterStates;
    int _nCurChallengeSectionComboCorrectNum = 0;

    // Never saved: the letter-limited area starts afresh.
    Table _tCurChallengeLetterLimitedAnswersWords;
    Table _tCurChallengeLetterLimitedAnswersWordsLetterStates;

    void saveCurChallengeSectionAnswersWords(Table words);
    void saveCurChallengeSectionAnswersWordsLetterStates(Table letters);
    void saveCurChallengeSectionComboCorrectNum(int num);

    /// Today.
    void saveChallengeLastDate();
    void saveChallengeLifeValue(int lives);
    void saveChallengeHelpDidShow();
    void saveChallengeContinueTimes(int times);

    /// Records a result under _tChallengeLastDate and clears the state inside the level. With `next`, the day's count
    /// rises (its first record is 0) and the other languages lose their level; without, the day is complete.
    void saveChallengeChapterSectionInfos(std::optional<SectionRef> next);
    /// Records the level being entered and loads its remaining extra words.
    void saveChallengeChapterSectionIDs(SectionRef section);
    /// Reads it afresh.
    int getChallengeSectionID();

protected:
    void loadChallenge();

private:
    void storeChallengeSection(SectionRef section);
    void storeHistory() const;
    void forgetOldHistory();
};

}  // namespace qm
