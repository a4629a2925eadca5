#pragma once

#include "sandbox/Call.h"

namespace qm::sandbox {

/// The order stays in process until markPaid; no money moves either way.
Response requestWithdrawal(Call& call);
Response getWithdrawals(Call& call);

/// False when the account has no order in process.
bool markPaid(Database& db, std::int64_t userId, std::int64_t now);

}  // namespace qm::sandbox
