/*
 * Works out day counts, analytics properties and the cash-pass state on each call from the user
 * table, the save and the finance balances, and keeps nothing itself. Both day counts go through
 * one helper that measures from the account's creation.
 */
#include "player/user/UserProperties.h"

#include "base/Dates.h"
#include "base/Json.h"
#include "base/Strings.h"
#include "host/HelpFunc.h"
#include "player/finance/FinanceManager.h"
#include "player/save/SaveManager.h"
#include "player/user/UserManager.h"

namespace qm {
namespace {

constexpr int kCashPassLevel = 200;
constexpr double kCashPassMinMoney = 1;

const UserTable& user() { return UserManager::getInstance().getUserTable(); }

double balanceOf(kType::kFinance kind) { return FinanceManager::getInstance().getValueByFinanceType(kind); }

// Takes milliseconds but passes on seconds: a moment 90,000 ms after the creation goes in as 90
// seconds elapsed.
int accountDayAt(double millis) {
    return dayNumberSince(getCreateTime() / 1000, (millis - static_cast<double>(getCreateTime())) / 1000);
}

}  // namespace

std::int64_t getCreateTime() { return user().create_time; }

int getGameDayCount() { return getCreateTime() == 0 ? 1 : accountDayAt(static_cast<double>(user().login_time)); }

int getBuyDayCount() {
    // The save's purchase time is in seconds, so it is scaled to the helper's milliseconds.
    return getCreateTime() == 0 ? 1 : accountDayAt(static_cast<double>(SaveManager::getInstance().moneyBuyTime) * 1000);
}

std::string getTgaConfig() {
    const SaveManager& save = SaveManager::getInstance();
    Table properties{
        {"num_dollar", balanceOf(kType::kFinance::kMoney)}, {"num_gold", balanceOf(kType::kFinance::kCoin)},
        {"uid", parseNumber(user().user_id).asNumber()},    {"level", save.getNewestLevelNumber()},
        {"Firstpay_time", save.getMoneyBuyTime()},          {"brilliance", balanceOf(kType::kFinance::kBrilliance)}};
    // Left out until a creation time is known, as 0 would read as a date in 1970.
    if (getCreateTime() != 0) properties.set("regtime", getCreateTime());
    return toJson(properties);
}

void reportUserProperties() { host().receiveCommonTGAData(getTgaConfig()); }

std::string getClientMoneyPass() {
    const int levelsLeft = kCashPassLevel - SaveManager::getInstance().getNewestLevelNumber();
    // A balance of exactly 1 shows nothing, nor does level 200 or above. At level 150 with 2 in
    // money, leftPass is 50.
    const bool isShow = balanceOf(kType::kFinance::kMoney) > kCashPassMinMoney && levelsLeft > 0;
    return toJson(Table{{"isShow", isShow}, {"leftPass", isShow ? levelsLeft : 0}});
}

}  // namespace qm
