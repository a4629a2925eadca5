/*
 * Decides when a challenge level may end and carries out a win or a loss. Both ways go through
 * stopPlay, which sets the moment to kEnd; from then on mayEnd is false, and that is what keeps
 * the per-frame caller from ending the level twice.
 */
#include "screens/challenge/ChallengeEnd.h"

#include "flow/GamingManager.h"
#include "player/save/SaveManager.h"
#include "screens/common/Milestones.h"
#include "screens/play/Play.h"
#include "screens/play/board/DesktopLayer.h"
#include "ui/UIManager.h"

namespace qm {
namespace {

void stopPlay(const std::vector<std::string>& sparedDialogs = {}) {
    GamingManager::getInstance()._kMoment = kType::kMoment::kEnd;
    UIManager::getInstance().removeAllDialogs(sparedDialogs);
    currentBoard()->clearAllLines();
}

void showResult() {
    ++SaveManager::getInstance()._OverLevelCount;
    UIManager::getInstance().showDialogByName("WinChallengeDialog");
}

}  // namespace

bool ChallengeEnd::mayEnd() const {
    const GamingManager& gaming = GamingManager::getInstance();
    return gaming._kMoment == kType::kMoment::kGame && gaming._kMode == kType::kMode::kChallenge &&
           _nAllowWinDialogRef == 0;
}

// Holds are counted, so several dialogs may overlap, and the end is free only when the count is
// back at 0. Each callback must therefore run once: with two holds, one release leaves 1 and the
// level still waits.
std::function<void()> ChallengeEnd::hold() {
    ++_nAllowWinDialogRef;
    return bind([this] { --_nAllowWinDialogRef; });
}

void ChallengeEnd::checkWordMilestone() {
    // The hold is taken only when a milestone was reached, and its release goes along with the
    // dialog.
    if (const std::optional<int> id = reachedWordMilestone()) showWordMilestone(*id, hold());
}

void ChallengeEnd::advanceWin(const std::function<void()>& onFinish) {
    DesktopLayer& board = *currentBoard();
    board.disappearAllLetters();
    // Until the letters are gone, each frame's call stops here. An open result dialog also stops
    // it, so the reward isn't paid again.
    if (!board.isAllLettersDisappeared() || UIManager::getInstance().getDialogByName("WinChallengeDialog")) return;

    GamingManager& gaming = GamingManager::getInstance();
    // Runs before stopPlay, while the moment is still kGame.
    if (onFinish) onFinish();
    stopPlay();
    gaming.getWinReward();
    // The result shows the chain as it was before this level, so that is recorded last.
    showResult();
    const std::optional<LevelIDs> next = gaming.getCurChallengeNextChapterSectionIDs();
    // Without a next level an empty value is saved, which marks that the chain has nowhere to go
    // on to.
    SaveManager::getInstance().saveChallengeChapterSectionInfos(
        next ? std::optional(SectionRef{next->chapterID, next->sectionID}) : std::nullopt);
}

void ChallengeEnd::lose() {
    // A refused revive offer closes by itself.
    stopPlay({"ContinuePlayDialog"});
    showResult();
}

}  // namespace qm
