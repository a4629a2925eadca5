/*
 * Ends a won level in steps that advance takes from frame to frame. The coins for extra words fly
 * first, then the wheel's letters vanish, and then endLevel goes through the reward, the counts,
 * the result screen and the save. _ExtraWordsRewardActOver holds the place between frames, while
 * the paid mark is kept in the save.
 */
#include "screens/play/answer/LevelClear.h"

#include <array>

#include "base/Lists.h"
#include "flow/GamingManager.h"
#include "flow/RewardFlight.h"
#include "host/Analytics.h"
#include "host/HelpFunc.h"
#include "player/finance/FinanceManager.h"
#include "player/money/MoneyLedger.h"
#include "player/save/SaveManager.h"
#include "player/user/UserManager.h"
#include "screens/play/Play.h"
#include "screens/play/board/DesktopLayer.h"
#include "screens/play/hud/DesktopUILayer.h"
#include "ui/EventManager.h"
#include "ui/UIManager.h"

namespace qm {
namespace {

/// Each clear up to this count is reported, and after it only the milestones.
constexpr int kEarlyClears = 30;
constexpr std::array kClearMilestones{50, 100, 500, 1000, 1500, 2000};
/// The clears that an invited player's friend is rewarded for.
constexpr int kInvitationClears = 30;

void countClear() {
    const int clears = ++SaveManager::getInstance()._OverLevelCount;
    // The 30th clear is reported as word_lv30, the 31st to the 49th are not, and the 50th is
    // again.
    if (clears <= kEarlyClears || contains(kClearMilestones, clears)) trackAFB("word_lv" + std::to_string(clears));
    synUserGameData();
}

void announceClear() {
    EventManager::getInstance().dispatchEvent(kReward::cash_reward, false);
    trackTGA("level_up");
    trackTGAAdd("pass_level");

    const SaveManager& save = SaveManager::getInstance();
    // countClear has already counted this level, so the 30th clear still sends 30 of 30 and the
    // 31st sends nothing.
    if (!save.isShareUser() || save._OverLevelCount > kInvitationClears) return;
    MoneyLedger::getInstance().invitations().sendShareTaskProgress(
        {{"progress", save._OverLevelCount}, {"max", kInvitationClears}});
}

void saveNextLevel(const SectionRow& cleared) {
    SaveManager& save = SaveManager::getInstance();
    const std::optional<LevelIDs> next = GamingManager::getInstance().getCurNextChapterSectionIDs();
    save.cleanInfos();
    save.saveChapterSectionInfos(next ? std::optional(SectionRef{next->chapterID, next->sectionID}) : std::nullopt);
    runFlags().buttonSpecialEnter = false;
    if (!cleared.LettersSpecial.empty()) save.saveSpecialLevelState(cleared.ChapterID, cleared.ID, "finish");
}

/// The reward and the result screen both read the progress as it was, so the next level is saved last.
void endLevel(const SectionRow& section, DesktopLayer& board) {
    GamingManager& gaming = GamingManager::getInstance();
    UIManager& ui = UIManager::getInstance();

    host().levelFinish(std::to_string(section.ID));
    // Ends the calls of advance, which go on only until this moment.
    gaming._kMoment = kType::kMoment::kEnd;
    ui.removeAllDialogs();
    board.clearAllLines();
    const bool result = gaming.getWinReward();
    countClear();
    ui.removeLayerByName("UAVLayer");
    ui.showLayerByName("GameWinDialog", kZorder::kNormalLayer, {{"result", result}});
    announceClear();
    saveNextLevel(section);
}

}  // namespace

void LevelClear::advance(const SectionRow& section, int extraWordsFound) {
    if (_ExtraWordsRewardActOver == Bonus::kNotStarted) payExtraWords(section, extraWordsFound);
    // Read anew, because payExtraWords settles at once when there is nothing to pay; the wheel
    // then starts to vanish in the same frame.
    if (_ExtraWordsRewardActOver != Bonus::kSettled) return;

    DesktopLayer& board = *currentBoard();
    board.disappearAllLetters();
    // The check for the dialog keeps endLevel from running again while the result is on show.
    if (board.isAllLettersDisappeared() && !UIManager::getInstance().isLayerShowing("GameWinDialog")) {
        endLevel(section, board);
    }
}

void LevelClear::payExtraWords(const SectionRow& section, int count) {
    // The mark in the save keeps a level that is entered again from being paid twice.
    if (count == 0 || SaveManager::getInstance().isExtraBonusPaid(section.ID)) {
        _ExtraWordsRewardActOver = Bonus::kSettled;
        return;
    }
    const auto credit = [sectionID = section.ID, count] {
        SaveManager::getInstance().saveExtraBonusPaid(sectionID);
        FinanceManager::getInstance().addValueByFinanceType(kType::kFinance::kCoin, count * ExtraWordsRewardCoinCount);
        trackAFB("extraword_coin");
    };
    const DesktopUILayer* hud = currentHud();
    // Set before the flight starts: if it were set after, a callback that came at once would have
    // its kSettled overwritten, and the level would never end.
    _ExtraWordsRewardActOver = Bonus::kFlying;
    showManyResAct(kType::kFinance::kCoin, hud ? hud->getTitleCoinPos() : Vec2{}, hud ? hud->getExtraBtnPos() : Vec2{},
                   credit, bind([this] { _ExtraWordsRewardActOver = Bonus::kSettled; }));
}

}  // namespace qm
