/*
 * Fetches the ad and coin settings in two separate requests and merges each reply over the values
 * in force. Ad settings, the starting coins and the range of hint coins go into the save object,
 * where AdPolicy reads the ad part. The coin rows of the two prize tables stay here and are looked
 * up with the table's own figure as fallback.
 */
#include "flow/ads/RemoteConfig.h"

#include <algorithm>

#include "base/Log.h"
#include "data/Settings.h"
#include "flow/ads/AdRules.h"
#include "host/HelpFunc.h"
#include "player/net/GameServerClient.h"
#include "player/save/SaveManager.h"

namespace qm {

namespace {

// Pairs each name in the reply with the member it sets, so one loop can merge them all. A new
// whole-number setting needs a row here to be read from the server.
constexpr std::pair<const char*, int ADSInfo::*> kNumberFields[] = {
    {"searchWord", &ADSInfo::searchWord},
    {"settingSound", &ADSInfo::settingSound},
    {"settingNotify", &ADSInfo::settingNotify},
    {"settingMusic", &ADSInfo::settingMusic},
    {"themeCut", &ADSInfo::themeCut},
    {"settingChapter", &ADSInfo::settingChapter},
    {"shuffle", &ADSInfo::shuffle},
    {"videoAd", &ADSInfo::videoAd},
    {"bannerSection", &ADSInfo::bannerSection},
    {"bannerSection4G", &ADSInfo::bannerSection4G},
    {"bannerSectionWIFI", &ADSInfo::bannerSectionWIFI},
    {"normalSectionSwitch", &ADSInfo::normalSectionSwitch},
    {"normalSectionWIFI", &ADSInfo::normalSectionWIFI},
    {"normalSection4G", &ADSInfo::normalSection4G},
    {"rewardVideoOverLevel", &ADSInfo::rewardVideoOverLevel},
};

// A shorter list than the one before leaves the later rows as they are.
void overwriteFirstRows(std::vector<int>& rows, const Value& listText) {
    // Over {10,20,30}, the text "5,6" gives {5,6,30}. Text that parseCounts rejects yields an
    // empty list and so changes nothing.
    const std::vector<int> given = parseCounts(listText.asText());
    rows.resize(std::max(rows.size(), given.size()));
    std::ranges::copy(given, rows.begin());
}

int rowOr(const std::vector<int>& rows, int row, int fallback) {
    // Rows count from 1 and the vector from 0; a row outside the server's list gets the fallback.
    return row >= 1 && row <= std::ssize(rows) ? rows[row - 1] : fallback;
}

}  // namespace

void RemoteConfig::requestADSInfo() {
    const Table fields{{"uid", SaveManager::getInstance()._nUid}, {"version", settings().APPVersion}, {"country", ""}};
    GameServerClient::getInstance().RequestConnect(buildADSRequest(fields), requestMessageAdRequest,
                                                   bind([this](const Value& reply) { responseADSInfo(reply); }),
                                                   settings().ADSUrl);
}

void RemoteConfig::requestCoinInfo() {
    const Table fields{{"version", settings().APPVersion}, {"country", ""}};
    GameServerClient::getInstance().RequestConnect(buildCoinRequest(fields), requestMessageCoinRequest,
                                                   bind([this](const Value& reply) { responseCoinInfo(reply); }),
                                                   settings().CoinUrl);
}

void RemoteConfig::responseADSInfo(const Value& reply) {
    if (reply.isNil()) cclog("net code error = nil");
    // A reply without fields stops here, so it cannot set off the preload at the end.
    if (reply.asTable().empty()) return;
    ADSInfo& config = SaveManager::getInstance()._ADSInfo;
    // The present value serves as the fallback, which is what keeps a missing field unchanged.
    for (const auto& [name, field] : kNumberFields) config.*field = reply[name].asInt(config.*field);
    config.signDay = reply["signDay"].asText(config.signDay);
    config.challengeSection = reply["challengeSection"].asText(config.challengeSection);
    // The reply's list counts from 1, and its entries fill the day rules in order; a missing entry
    // keeps that day's rule.
    for (int day = 1; std::string & rule : config.normalSection) rule = reply["normalSection"][day++].asText(rule);
    // Zero and negative sections are ignored, so the present one stays.
    if (const int section = reply["freeHitSection"].asInt(); section > 0) config.freeHitSection = section;

    // With a setting of 0 no level has to be passed first, so the video is loaded now instead of
    // at a level start.
    if (config.rewardVideoOverLevel == 0) host().LoadRewardVideo();
}

void RemoteConfig::responseCoinInfo(const Value& reply) {
    SaveManager& save = SaveManager::getInstance();
    // The fallback of -1 marks a missing figure, because 0 is a valid number of starting coins.
    if (const int coins = reply["initGold"].asInt(-1); coins >= 0 && coins <= kMaxCount) save._initCoinNum = coins;
    const std::vector<int> range = parseCounts(reply["videoGold"].asText());
    // Takes exactly two numbers in rising or equal order: "10,20" is stored, while "20,10" or "20"
    // leaves the old range.
    if (range.size() == 2 && range[0] <= range[1]) save._freeHintCoinNum = {range[0], range[1]};
    overwriteFirstRows(_tExtraWordsCoins, reply["extraWords"]);
    overwriteFirstRows(_tDailyBonusCoins, reply["dailyBonus"]);
}

int RemoteConfig::getExtraWordsCoins(int row, int tableCoins) const {
    return rowOr(_tExtraWordsCoins, row, tableCoins);
}

int RemoteConfig::getDailyBonusCoins(int row, int tableCoins) const {
    return rowOr(_tDailyBonusCoins, row, tableCoins);
}

}  // namespace qm
