#include "player/user/UserManager.h"

#include <algorithm>

#include "base/Json.h"
#include "base/Strings.h"
#include "host/HelpFunc.h"
#include "player/finance/FinanceManager.h"
#include "player/finance/HostCallbacks.h"
#include "player/net/AccountClient.h"
#include "player/save/SaveManager.h"
#include "player/save/SavedValues.h"
#include "player/user/TimeManager.h"

namespace qm {
namespace {

// The user that the device was last in step with, and the record that both then held.
constexpr char kSyncedUserKey[] = "userGameDataOwner";
constexpr char kSyncedRecordKey[] = "userGameDataSynced";

constexpr int kStatusOk = 200;

/// The record less what changes by merely waiting, which is no reason to overrule the server.
std::string playedPartOf(Table record) { return toJson(record.set("AddStrangthTime", {}).set("strengthCount", {})); }

void markSynced(const std::string& userId, const Table& record) {
    setStr(kSyncedUserKey, userId);
    setStr(kSyncedRecordKey, playedPartOf(record));
}

}  // namespace

void UserManager::setUserTable(const Value& table) {
    const std::string userId = idOf(table["user_id"]);
    if (userId != _tUserTable.user_id) _bRecordArrived = false;
    _tUserTable = {.user_id = userId,
                   .coin = amountOf(table["coin"]),
                   .money = amountOf(table["money"]),
                   .create_time = timeOf(epochMillisOf(table["create_time"])),
                   .login_time = timeOf(epochMillisOf(table["login_time"])),
                   .country = table["country"].asText(),
                   .ratio = amountOf(table["ratio"], 1)};
    TimeManager::getInstance().update();

    host().setTotalCoin(_tUserTable.coin);
    host().setTotalMoney(_tUserTable.money);
    SaveManager::getInstance().updateDayData();
}

void UserManager::takeLoginTime(const Value& loginTime) {
    const std::int64_t millis = timeOf(loginTime);
    if (millis <= 0) return;
    _tUserTable.login_time = millis;
    TimeManager::getInstance().update();
}

void UserManager::setUserGameData(const Value& record) {
    _tKnownRecord = record;
    if (holdsNewerRecordThan(record)) {
        registerHostCallbacks();
        _bUploadDue = true;
    } else {
        SaveManager& save = SaveManager::getInstance();
        save.setUserInfo(record, true);
        markSynced(_tUserTable.user_id, save.getUserInfo());
    }
    _bRecordArrived = true;
    sendIfDue();
}

void UserManager::upload() {
    _bUploadDue = true;
    sendIfDue();
}

void UserManager::checkSynDataToServer() {
    // Compared as values: the records are small tables, and writing both out as JSON cost more than the rest.
    const Value& latest = isUploading() ? _tRecordInFlight : _tKnownRecord;
    if (latest != Value(SaveManager::getInstance().getUserInfo())) upload();
}

bool UserManager::holdsNewerRecordThan(const Value& serverRecord) const {
    const SaveManager& save = SaveManager::getInstance();
    return findStr(kSyncedUserKey) == _tUserTable.user_id &&
           findStr(kSyncedRecordKey) != playedPartOf(save.getUserInfo()) &&
           save._OverLevelCount >= countOf(serverRecord["overLevelCount"]);
}

void UserManager::sendIfDue() {
    if (!_bUploadDue || !_bRecordArrived || isUploading()) return;
    _bUploadDue = false;
    // Until the answer, the backend may hold either record: even a return to the older one has to be sent.
    _tKnownRecord = {};
    deleteStr(kSyncedRecordKey);
    _tRecordInFlight = SaveManager::getInstance().getUserInfo();
    AccountClient::getInstance().putUserGameData(
        toJson(_tRecordInFlight),
        bind([this, userId = _tUserTable.user_id](int status) { onUploadAnswered(userId, status); }));
}

void UserManager::onUploadAnswered(const std::string& userId, int status) {
    const Value record = std::exchange(_tRecordInFlight, {});
    if (status == kStatusOk && userId == _tUserTable.user_id) {
        _tKnownRecord = record;
        markSynced(userId, record.asTable());
    }
    sendIfDue();
}

}  // namespace qm
