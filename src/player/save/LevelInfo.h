#pragma once

#include <string>
#include <vector>

#include "player/save/SavedTypes.h"

namespace qm {

/// Where the player stands in one language. It travels whole in the user game data, under these very names.
struct LevelInfo {
    // The newest level reached, which is the next to be played.
    int _nChapterID = 0;
    int _nSectionID = 0;
    int _nSectionVersionID = 0;

    // The level being played, or about to be. The chapter is nHiddenLevelChapterID for a level drawn for replay.
    int _nCurChapterID = 0;
    int _nCurSectionID = 0;

    // Inside the newest level.
    std::vector<std::string> _tCurAnswersWords;              ///< Grid words, in the order found.
    std::vector<std::string> _tCurAnswersWordsLetterStates;  ///< Hinted cells, such as "3_5".
    int _nCurSectionComboCorrectNum = 0;

    // The extra-words jar: its row of the reward table and the words collected toward it.
    int _nCurExtraRewardID = 1;
    int _nCurExtraWordsCollectNum = 0;

    // Of the level being played, normal or challenge.
    ExtraWordsIndexes _tCurSectionExtraWordsIndexes;
    std::vector<int> _tCurSectionUnLimitedTimeRewardAnswersIndexes;

    int _nCurHowID = 0;  ///< The next tutorial step.

    bool operator==(const LevelInfo&) const = default;
};

}  // namespace qm
