/*
 * Decides whether a starting level may offer a cash box by running checks in a fixed order, where
 * the first that fails ends the question and, but for the iOS switch, sends its name to analytics.
 * The pause comes last because asking it changes the save: a level turned away earlier is not
 * counted towards it.
 */
#include "flow/cash/CashBoxGate.h"

#include <fmt/format.h>

#include "host/Analytics.h"
#include "host/HelpFunc.h"
#include "player/save/SaveManager.h"

namespace qm {

namespace {

constexpr int kFirstBoxLevel = 6;
constexpr int kUntakenBoxesBeforePause = 3;
constexpr std::size_t kLevelsOfPause = 5;

bool refuse(std::string_view event) {
    trackAFB(event);
    return false;
}

// Counts the level towards the pause, once however often it is started, and ends a pause that is over.
bool isPaused(SaveManager& save) {
    // With three boxes left untaken, five different levels are refused; the sixth makes the map
    // larger than kLevelsOfPause, clears the count and the map, and is let through.
    if (save.closeWordRewardCount < kUntakenBoxesBeforePause) return false;
    save.hideLevels.emplace(fmt::format("lv{}", save.openLevelId), save.openLevelId);
    if (save.hideLevels.size() <= kLevelsOfPause) return true;
    save.setCloseWordRewardCount(0);
    save.setHideLevels({});
    return false;
}

}  // namespace

bool isCanShowCashReward() {
    SaveManager& save = SaveManager::getInstance();
    const int level = save.getNewestLevelNumber();
    if (level == 6 || level == 10) trackAFB(fmt::format("level{}_getSheild_{}", level, save.isCashMode() ? 1 : 0));

    if (level < kFirstBoxLevel) return refuse("openBoxLevel");
    if (getDayCashShowMax()) return refuse("getDayCashShowMax");
    if (isAndroidMobilePlatform() && host().getbox_show_android() == 0) return refuse("getbox_show_android");
    if (isIOSMobilePlatform() && host().getbox_show_ios() == 0) return false;
    if (save.levelOpenMoneyReward == 1) return refuse("levelOpenMoneyReward");
    if (isPaused(save)) return refuse("hideLevels");
    return true;
}

bool getDayCashShowMax() { return SaveManager::getInstance().dayCashShowCount > host().getbox_limit(); }

CashRewardMarks::Marks& CashRewardMarks::current() {
    return SaveManager::getInstance()._strLanguageLibTypeFlag == "EN" ? _tEnglish : _tOthers;
}

}  // namespace qm
