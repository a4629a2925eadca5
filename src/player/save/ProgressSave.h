#pragma once

#include <optional>
#include <string>
#include <vector>

#include "player/save/LevelInfo.h"

namespace qm {

struct SectionRow;

/// The normal levels of the present language: how far the player has come, and the state inside a level.
class ProgressSave : public LevelInfo {
public:
    YesNo _strPassAllChapterSections;
    int _OverLevelCount = 0;  ///< Levels cleared in all. Kept only in the user game data.

    // The hidden-level mode, which nothing switches on.
    bool _nHiddenMode = false;
    int _nHiddenSectionID = 0;
    int _nHiddenPassSectionCount = 0;

    SectionRef getNewestSection() const { return {_nChapterID, _nSectionID}; }
    /// The number shown for the newest level.
    int getNewestLevelNumber() const;
    bool isPlayingNewestSection() const { return _nCurChapterID == _nChapterID && _nCurSectionID == _nSectionID; }

    /// Makes `section` the current level, and the newest when it lies beyond that or `isGM` forces it; none means that
    /// no level is left. Loads the level's remaining words, unless it turns into a special level, and uploads.
    void saveChapterSectionInfos(std::optional<SectionRef> section, bool isGM = false,
                                 bool transformToSpecialLevel = false);
    /// The first half of the above. A level that the tables lack is a fault and changes nothing.
    void unlockNextSection(std::optional<SectionRef> section, bool isGM = false);
    void savePassAllChapterSections(YesNo pass);

    /// A level for a player who has passed them all. It always exists.
    SectionRef randomHiddenLevel() const;
    /// Makes it the current level, in memory only.
    void saveHiddenLevelSection(SectionRef section);

    // These four keep nothing while an older level is being replayed.
    void saveCurSectionAnswersWords(std::vector<std::string> words);
    void saveCurSectionAnswersWordsLetterStates(std::vector<std::string> cells);
    void saveCurSectionComboCorrectNum(int num);
    /// Marks the coins for a level's extra words as paid, for a player who leaves before its clear is saved.
    void saveExtraBonusPaid(int sectionID);
    bool isExtraBonusPaid(int sectionID) const;
    /// Clears what the four above have kept, if the newest level is being played or `force` is set.
    void cleanInfos(bool force = false);

    void saveCurExtraInfos(int id, int collectNum);
    void saveCurExtraAddCollect();
    /// `playing` is the row of the level being played, normal or challenge.
    void saveCurSectionExtraWordsRemainIndexes(const SectionRow& playing, std::vector<int> indexes,
                                               bool deleteNullTable = false);
    void saveCurSectionUnLimitedTimeRewardAnswersRemainIndexes(const SectionRow& playing, std::vector<int> indexes);

    void saveCurHowIDAdd();

protected:
    void loadProgress();
    /// Moves a player who had passed every level on to levels added since, or else draws one for replay.
    void repairProgress();

private:
    void storeNewestSection(SectionRef section);
    void loadRemainingWords();
};

}  // namespace qm
