#pragma once

#include <cstdint>
#include <string>

namespace qm {

/// When the account was made, in milliseconds; 0 before the first login.
std::int64_t getCreateTime();

/// The day of the last login, counted from 1 on the local day that the account was made.
int getGameDayCount();
/// The day of the first purchase, counted the same way; 1 when there was none.
int getBuyDayCount();

/// The user properties that go with analytics, as JSON.
std::string getTgaConfig();
/// Hands them to the host.
void reportUserProperties();

/// JSON {isShow, leftPass}: whether the host shows the cash pass, and the levels still to go.
std::string getClientMoneyPass();

}  // namespace qm
