/*
 * Keeps the account's fields in step with the save: the setters pass a member and its key to
 * saveField or addToField, and loadAccount reads the same keys back, so a key must be changed in
 * both places. The cookie, the login info and a few flags have no member and are read from the
 * save at each call. updateDayData ties the day's counters to the account day and works out the
 * new-player flags, which are not saved.
 */
#include "player/save/AccountSave.h"

#include <charconv>

#include "base/Clock.h"
#include "base/Lists.h"
#include "host/Analytics.h"
#include "host/HelpFunc.h"
#include "player/save/SavedValues.h"
#include "player/user/UserManager.h"
#include "player/user/UserProperties.h"

namespace qm {
namespace {

// Accounts made after these moments, in milliseconds, may get the new-player levels.
constexpr std::int64_t kNewUserSince = 1590723148854;
// This moment is the later of the two, so an account with newUser31 set has newUser set as well.
constexpr std::int64_t kNewUser31Since = 1592572593000;

/// A login this many days after the account's first is reported.
constexpr int kRetentionDays[] = {1, 2, 3, 7, 15, 30};

/// Read as an integer, since an id may have more digits than a double keeps.
std::int64_t getSavedUid() {
    const std::string text = getStr("uid", "0");
    std::int64_t uid = 0;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), uid);
    // The whole text must be digits, with at most a leading minus: "12a" stops at the "a" and
    // gives 0. A number too large for 64 bits is read to its end but leaves uid at 0, so it too
    // counts as no id.
    return read.ptr == text.data() + text.size() ? uid : 0;
}

}  // namespace

void AccountSave::saveUID(std::int64_t uid) { saveField(_nUid, "uid", uid); }

void AccountSave::saveFID(std::string fid) { saveField(_strFid, "fid", std::move(fid)); }

void AccountSave::bindingFB(std::string state) { saveField(_strIsBindingFB, "bind", std::move(state)); }

std::string AccountSave::getUserCookie() const { return getStr("userCookie", ""); }

void AccountSave::saveUserCookie(const std::string& cookie) { setStr("userCookie", cookie); }

std::string AccountSave::getUserLoginInfo() const { return getStr("userLoginInfo", ""); }

void AccountSave::saveUserLoginInfo(const std::string& json) { setStr("userLoginInfo", json); }

void AccountSave::saveSheild(int value) {
    // The first value above 0 is final for the save. Until then each call stores its value and
    // passes it to the host, even a 0.
    if (_userSheild > 0) return;
    saveField(_userSheild, "userSheild", value);
    host().setServerShield(value);
}

int AccountSave::getClickTenSheild() const { return getSavedCount("clickTenSheild"); }

void AccountSave::saveClickTenSheild(int value) { setStr("clickTenSheild", value); }

void AccountSave::saveAddShareSuc() {
    addToField(addShareSuc, "addShareSuc");
    trackTGAAdd("share_success_time", addShareSuc);
}

// An empty text stands for "not noted yet", so whatever setFirstGetMoney writes must not be empty.
bool AccountSave::getFirstGetMoney() const { return getStr("isFirstGetMoney", "").empty(); }

void AccountSave::setFirstGetMoney() { setStr("isFirstGetMoney", "hasMoney"); }

void AccountSave::setFinished_ts(EpochSeconds paidTime) { saveField(finished_ts, "finished_ts", paidTime); }

void AccountSave::saveMoneyBuyTime() {
    // 0 means that no time was saved, which is how later calls are told from the first.
    if (moneyBuyTime == 0) saveField(moneyBuyTime, "moneyBuyTime", Clock::getInstance().now());
}

void AccountSave::saveMoneyBuyCost(double cost) {
    // The report takes this purchase's cost alone, while the saved field takes the running sum.
    trackTGAAdd("buy_success_cash", cost);
    saveField(moneyBuyCost, "moneyBuyCost", amountOf(moneyBuyCost + cost));
}

void AccountSave::saveLastLogin() {
    saveField(last_login, "last_login", UserManager::getInstance().getUserTable().login_time);
}

void AccountSave::updateDayData() {
    const int day = getGameDayCount();
    // Compared before setGameDayCount overwrites the old day, or the counters would never restart.
    // With 3 saved and a login on day 5, they are cleared and 5 is stored; another login on day 5
    // finds 5 > 5 false and keeps them.
    if (day > gameDayCount) {
        saveField(dayMoneyCount, "dayMoneyCount", 0);
        saveField(dayCoinCount, "dayCoinCount", 0);
        saveField(dayCashShowCount, "dayCashShowCount", 0);
        setLevelOpenMoneyReward(0);
    }
    setGameDayCount(day);
    // The first day is day 1, so day 4 reports "retention_day3", while day 5 gives 4, which is not
    // in the list, and reports nothing.
    if (contains(kRetentionDays, day - 1)) trackAFB("retention_day" + std::to_string(day - 1));

    // Both flags stay false after loadAccount until this has run.
    newUser = getCreateTime() > kNewUserSince;
    newUser31 = getCreateTime() > kNewUser31Since;
}

void AccountSave::setGameDayCount(int day) { saveField(gameDayCount, "gameDayCount", day); }

void AccountSave::addDayMoneyCount(double amount) {
    saveField(dayMoneyCount, "dayMoneyCount", amountOf(dayMoneyCount + amount));
}

void AccountSave::addDayCoinCount(double amount) {
    saveField(dayCoinCount, "dayCoinCount", amountOf(dayCoinCount + amount));
}

void AccountSave::addDayCashShowCount(int count) { addToField(dayCashShowCount, "dayCashShowCount", count); }

void AccountSave::setLevelOpenMoneyReward(int opened) {
    saveField(levelOpenMoneyReward, "levelOpenMoneyReward", opened);
}

void AccountSave::loadAccount() {
    _nUid = getSavedUid();
    _strFid = getStr("fid", "0");
    _strIsBindingFB = getStr("bind", "0");
    _userSheild = getSavedCount("userSheild");
    last_login = getSavedTime("last_login");
    finished_ts = getSavedTime("finished_ts");
    moneyBuyTime = getSavedTime("moneyBuyTime");
    moneyBuyCost = getSavedAmount("moneyBuyCost");
    addShareSuc = getSavedCount("addShareSuc");

    // The default of 1 matches the first account day, so a fresh save sees no day change on it.
    gameDayCount = getSavedCount("gameDayCount", 1);
    dayMoneyCount = getSavedAmount("dayMoneyCount");
    dayCoinCount = getSavedAmount("dayCoinCount");
    dayCashShowCount = getSavedCount("dayCashShowCount");
    levelOpenMoneyReward = getSavedCount("levelOpenMoneyReward");
}

}  // namespace qm
