/*
 * Builds log records as comma-separated text and hands them to GameServerClient. Both public bases
 * go through logBase, which fills the shared fields from the settings, the host and the save; they
 * differ only in the PlayerFields passed in. logRecord puts a head before the play base and the
 * extra fields after it.
 */
#include "player/net/LogRecords.h"

#include <fmt/format.h>

#include "data/Settings.h"
#include "host/HelpFunc.h"
#include "host/Platform.h"
#include "player/finance/FinanceManager.h"
#include "player/net/GameServerClient.h"
#include "player/save/SaveManager.h"

namespace qm {
namespace {

/// The fields that the start record leaves at 0.
struct PlayerFields {
    int loginKind = 0;
    std::string accountId = "0";
    int coins = 0;
    int stars = 0;
};

int channel() {
    const bool isFrench = SaveManager::getInstance()._strLanguageLibTypeFlag == "FR";
    if (isAndroidMobilePlatform()) return isFrench ? 13 : 1;
    if (isIOSMobilePlatform()) return isFrench ? 23 : 2;
    return 0;
}

int deviceType() {
    switch (getTargetPlatform()) {
        case Platform::kAndroid: return 1;
        case Platform::kIPhone: return 2;
        case Platform::kIPad: return 3;
        default: return 0;
    }
}

// The text begins and ends with a comma, so a head and an extra can be attached without
// separators. The order of the arguments is the record's format: a field moved here shifts the
// meaning of its neighbours.
std::string logBase(const PlayerFields& player) {
    const auto& save = SaveManager::getInstance();
    return fmt::format(",{},{},{},{},{},{},{},{},{},{},{},{},{},", settings().APPVersion, channel(), deviceType(),
                       player.loginKind, host().getDeviceID(), save._nUid, player.accountId, player.coins, player.stars,
                       save._nChapterID, save._nSectionID, save._nChallengeChapterID, save._nChallengeSectionID);
}

}  // namespace

std::string getLogBase() { return logBase({}); }

std::string getPlayLogBase() {
    const auto& finance = FinanceManager::getInstance();
    const std::string& fid = SaveManager::getInstance()._strFid;
    // A saved Facebook id of "0" means no account, which gives login kind 0; another id gives 1.
    return logBase(
        {fid != "0" ? 1 : 0, fid, finance.getCount(kType::kFinance::kCoin), finance.getCount(kType::kFinance::kStar)});
}

std::string logRecord(std::string_view head, std::initializer_list<Value> extra) {
    // fmt::join only refers to the texts, so they are kept in a vector until the record is
    // formatted. The extra {"", 7} becomes ",7", which after the base's closing comma leaves one
    // empty field before the 7.
    std::vector<std::string> fields;
    for (const Value& field : extra) fields.push_back(field.toText());
    return fmt::format("{}{}{}", head, getPlayLogBase(), fmt::join(fields, ","));
}

void postLogSingle(const std::string& record) { postLogMulti({record}); }

void postLogMulti(const std::vector<std::string>& records) { GameServerClient::getInstance().postLog(records); }

}  // namespace qm
