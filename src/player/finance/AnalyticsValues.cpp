/*
 * Builds the small JSON texts by filling a Table and passing it to toJson().
 */
#include "player/finance/AnalyticsValues.h"

#include "base/Json.h"
#include "player/user/UserProperties.h"

namespace qm {

std::string getMoneyConfig(std::string_view type) { return toJson(Table{{"dollar_get_type", type}}); }

std::string getRvConfig(std::string_view type) { return toJson(Table{{"rv_show_type", type}}); }

std::string getCoinConfig(std::string_view type) { return toJson(Table{{"coin_get_type", type}}); }

// The first-day entry is the word "true" or "false", not a boolean. A buy-day count of 0 or 1
// gives "true", and 2 gives "false".
std::string getBuySucConfig(double payment, std::string_view order, std::string_view itemType) {
    return toJson(Table{{"Pay_Num", payment},
                        {"Order", order},
                        {"Item_Type", itemType},
                        {"Recharge_Firstday", getBuyDayCount() <= 1 ? "true" : "false"}});
}

}  // namespace qm
