#pragma once

#include <string>
#include <string_view>

// The JSON values that go with reward events. The user's own properties are in player/user/UserProperties.h.

namespace qm {

/// For "dollar_get"; takes a member of kGainMoneyType.
std::string getMoneyConfig(std::string_view type);
/// For "ad_rv_show"; takes a member of krvType.
std::string getRvConfig(std::string_view type);
/// Takes a member of kGainCoinType.
std::string getCoinConfig(std::string_view type);
std::string getBuySucConfig(double payment, std::string_view order, std::string_view itemType);

}  // namespace qm
