#pragma once

#include "sandbox/Call.h"

namespace qm::sandbox {

/// The order stays in process until markPaid; no money moves either way. The configuration's section "withdrawal"
/// can set the orders' clock apart from the device's, and have an order listed only some seconds after it arrived.
Response requestWithdrawal(Call& call);
Response getWithdrawals(Call& call);

/// The account's orders as the list shows them at that time of the device clock, newest first.
Table listOrders(Database& db, std::int64_t userId, std::int64_t now);
/// By the clock that stamps the orders.
std::int64_t orderClock(const Config& config, std::int64_t deviceNow);
/// False when the account has no order in process. `now` is by the orders' clock.
bool markPaid(Database& db, std::int64_t userId, std::int64_t now);

}  // namespace qm::sandbox
