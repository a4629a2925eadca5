/*
 * Decides about ads from its arguments alone, without reading the save or the host. Rule texts
 * from the configuration are first parsed into lists. positionShowsAd tells whether an occasion
 * asks for an ad, while interstitialIsAllowed and bannerIsAllowed tell whether this player may get
 * one; the timed interstitial has only its delay here.
 */
#include "flow/ads/AdRules.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Json.h"
#include "base/TableText.h"
#include "data/Types.h"
#include "player/save/SavedTypes.h"

namespace qm {

namespace {

// The added braces make one table of a bare list such as "3,4,5". Text that cannot be parsed gives
// an empty list.
std::vector<Value> parseItems(std::string_view text) {
    return transformStrToTable(fmt::format("{{{}}}", text)).value_or(Table()).items();
}

bool listHolds(std::string_view list, int number) { return std::ranges::count(parseItems(list), Value(number)) > 0; }

// On a cellular network, and at the day's first start, a returning player is spared until enough levels are passed.
bool mustPassLevelsFirst(const AdAudience& player) {
    return player.secondDay && (player.cellular || player.firstStartOfDay);
}

}  // namespace

std::vector<int> parseCounts(std::string_view text) {
    std::vector<Value> items = parseItems(text);
    // "{3,4,5}" has become a table within a table by now, so the outer one is taken off.
    if (items.size() == 1 && items[0].isTable()) items = items[0].asTable().items();
    std::vector<int> counts;
    for (const Value& item : items) {
        const int count = item.asInt(-1);
        // One bad entry rejects the whole list, because dropping it alone would shift the later
        // numbers to other rows. Text falls back to -1, and 2.5 differs from its whole number.
        if (count < 0 || count > kMaxCount || count != item.asNumber()) return {};
        counts.push_back(count);
    }
    return counts;
}

bool levelRuleShowsAd(std::string_view rule, int levelNumber) {
    for (const Value& triple : parseItems(rule)) {
        if (triple[1].asInt(-1) < levelNumber) continue;
        // With "{10,2,0},{50,3,1}", level 4 falls under the first triple and shows an ad, as 2
        // divides it. Level 12 falls under the second and shows none, level 13 does, and level 51
        // is past both. Testing mod first keeps a zero out of the division.
        const int mod = triple[2].asInt();
        return mod > 0 && (levelNumber % mod == 0) == (triple[3].asInt() == 0);
    }
    return false;
}

bool positionShowsAd(std::string_view position, const ADSInfo& config, const AdAudience& player) {
    using namespace kType::kADSPosition;
    if (position == clearLevelNormal) {
        // Picks the rule for the first, second or third day; thirdDay counts only when secondDay
        // is set too.
        const int day = !player.secondDay ? 0 : player.thirdDay ? 2 : 1;
        return player.playedLevelNumber && levelRuleShowsAd(config.normalSection[day], *player.playedLevelNumber);
    }
    if (position == clearLevelChallenge) {
        return player.challengesPassedToday && listHolds(config.challengeSection, *player.challengesPassedToday);
    }
    if (position == dailyBonusLevel) return listHolds(config.signDay, player.dailyBonusClaims);
    if (position == switchSound) return config.settingSound == 1;
    if (position == switchMusic) return config.settingMusic == 1;
    if (position == switchNotification) return config.settingNotify == 1;
    if (position == selectLevel) return config.settingChapter == 1;
    if (position == selectTheme) return config.themeCut == 1;
    if (position == searchWord) return config.searchWord == 1;
    // The splash position always asks, and an unknown name never does.
    return position == splashAds;
}

bool interstitialIsAllowed(int channel, const ADSInfo& config, const AdAudience& player) {
    if (!player.wantsAds) return false;
    // The splash ad skips the level conditions below, but not the player's own wish.
    if (channel == kSplashAdChannel) return true;
    if (player.newestSectionID < config.normalSectionSwitch) return false;
    const int levelsNeeded = player.cellular ? config.normalSection4G : config.normalSectionWIFI;
    return !mustPassLevelsFirst(player) || player.levelsPassed >= levelsNeeded;
}

bool bannerIsAllowed(const ADSInfo& config, const AdAudience& player) {
    if (!player.wantsAds) return false;
    const int levelsNeeded = player.cellular ? config.bannerSection4G : config.bannerSectionWIFI;
    if (mustPassLevelsFirst(player)) return player.levelsPassed >= levelsNeeded;
    // A returning player needs no level count here, while a first-day player must have started a
    // level at or above the configured section.
    return player.secondDay || (player.playedSectionID && *player.playedSectionID >= config.bannerSection);
}

double timedAdDelay(double money, std::string_view adConfig) {
    if (money >= 40) return 5;
    // Reached only below 40. A balance of 35 takes the "old" time or 90, and one of 10 the "new"
    // time or 120; text that is not JSON leads to these fallbacks.
    const Value organic = parseJson(adConfig).value_or(Value())["organic"];
    if (money >= 30) return organic["closeresult_inter_freeze_time_old"].asNumber(90);
    return organic["closeresult_inter_freeze_time_new"].asNumber(120);
}

}  // namespace qm
