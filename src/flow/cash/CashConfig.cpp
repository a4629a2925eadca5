/*
 * Turns the host's JSON texts into typed values, so that callers need not deal with malformed
 * configuration themselves. A getter decodes one text and gives nil or a default for what it
 * cannot use; the day's cap is then picked from the ten listed caps or extended past them.
 */
#include "flow/cash/CashConfig.h"

#include <algorithm>

#include "base/Json.h"
#include "host/HelpFunc.h"
#include "player/user/UserProperties.h"

namespace qm {

namespace {

constexpr MoneyLimits kDefaultLimits{35, 40, 42, 43, 43.5, 44, 44.5, 45, 45.2, 45.4};
constexpr double kLaterDayIncrease = 0.2;

Value decode(const std::string& json) { return parseJson(json).value_or(Value()); }

// A list or a plain value counts as no configuration, since the readers look members up by name.
Value decodeObject(const std::string& json) {
    const Value value = decode(json);
    return value.isTable() && !value.asTable().isList() ? value : Value();
}

}  // namespace

Value getRewardConfig() { return decodeObject(host().getRewardConfig()); }

Value getCashRewardConfig() { return decodeObject(host().getLevelNum()); }

LevelCoinReward getLevelCoinReward() {
    const Value given = decode(host().getLevelCoinReward());
    const LevelCoinReward usual;
    // A bonus is never a charge: a negative part is taken for a missing one.
    const auto coins = [&given](const char* key, int fallback) {
        const int value = given[key].asInt(fallback);
        return value < 0 ? fallback : value;
    };
    return {coins("coin_level_num", usual.coin_level_num), given["coin_reward"].asInt(usual.coin_reward),
            coins("brilliance_coin", usual.brilliance_coin)};
}

int getCashRewardLevelType() { return decode(host().getLevelType()).asInt(); }

bool getCashRewardLevelShow() {
    // Text that does not parse leaves the art on, while a parsed number other than 1 turns it off.
    const auto given = parseJson(host().getLevelShowIos());
    return !given || given->asNumber() == 1;
}

// A list that is too short repeats its last cap.
MoneyLimits getMoneyLimit() {
    const Value given = decode(host().getMoneyLimit())["limits"];
    if (!given[1].isNumber()) return kDefaultLimits;
    MoneyLimits limits;
    double cap = 0;
    for (int day = 1; double& limit : limits) limit = cap = given[day++].asNumber(cap);
    return limits;
}

// With the default caps day 12 gives 45.4 + 0.2 * 2 = 45.8; day 0 or below reads the first cap.
double moneyCapOfDay(const MoneyLimits& limits, int day) {
    const int lastListed = static_cast<int>(limits.size());
    if (day > lastListed) return limits.back() + kLaterDayIncrease * (day - lastListed);
    return limits[std::max(day, 1) - 1];
}

double getDayMoneyCount() { return moneyCapOfDay(getMoneyLimit(), getGameDayCount()); }

}  // namespace qm
