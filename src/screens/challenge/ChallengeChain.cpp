/*
 * Reads the day's chain out of SaveManager and starts or resumes it. Whether the chain is new,
 * current or ahead of the clock follows from comparing today's date number with the saved one;
 * when they are equal, the chain is resumed.
 */
#include "screens/challenge/ChallengeChain.h"

#include <algorithm>

#include "base/Random.h"
#include "player/LevelSelection.h"
#include "player/save/SaveManager.h"
#include "screens/challenge/ChallengeRules.h"

namespace qm {

// At least 1 even for an empty table, because the length is used as a divisor.
int chainLength() { return std::max(1, static_cast<int>(tableChallengeModeChapter()->size())); }

int levelsPassedOn(int date) {
    const auto& history = SaveManager::getInstance()._tChallengeHistoryResult;
    const auto found = history.find(date);
    return found == history.end() ? 0 : found->second;
}

int challengeLives() { return std::clamp(SaveManager::getInstance()._tChallengeLifeValue, 0, kChallengeLives); }

bool isNewChallengeDay() { return localNow().dateNumber() > SaveManager::getInstance()._tChallengeLastDate; }

bool isClockBeforeChain() { return localNow().dateNumber() < SaveManager::getInstance()._tChallengeLastDate; }

std::optional<LevelIDs> beginTodaysChain() {
    SaveManager& save = SaveManager::getInstance();
    // Kept in a variable, because saving the last date below may change the answer.
    const bool isNew = isNewChallengeDay();
    const SectionRef saved = isNew ? SectionRef{} : SectionRef{save._nChallengeChapterID, save.getChallengeSectionID()};
    const std::optional<SectionRef> level = levelToEnter(saved, *tableChallengeModeChapter(), Random::getInstance());
    // Nothing has been saved up to here, so a failed start leaves the old chain whole.
    if (!level) return std::nullopt;

    if (isNew) {
        save.saveChallengeLastDate();
        save.saveChallengeChapterSectionInfos(level);
        save.saveChallengeContinueTimes(0);
        // The calendar may have been open since yesterday.
        save.saveChallengeLifeValue(kChallengeLives);
    }
    // Saved on a resume too, since levelToEnter draws another level when the saved one isn't in
    // its list.
    save.saveChallengeChapterSectionIDs(*level);
    return LevelIDs{kType::kMode::kChallenge, level->chapterID, level->sectionID};
}

}  // namespace qm
