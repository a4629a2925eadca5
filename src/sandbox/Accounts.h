#pragma once

#include "sandbox/Call.h"

namespace qm::sandbox {

/// A device or a Facebook id names an account. A new Facebook id joins its device's account, unless that has one.
/// The login is how a stale cookie gets replaced, so it alone looks at none.
Response login(Call& call);

Response getGameData(Call& call);
Response putGameData(Call& call);
Response putBalances(Call& call);
Response getLeaderboard(Call& call);
Response getRemoteConfig(Call& call);
Response getBlockState(Call& call);

/// Nil until the account has uploaded some.
Value loadGameData(Database& db, std::int64_t userId);
/// Applies the balance reports whose time has come, oldest due first, each over whatever balance is there by then.
void applyLateReports(Database& db, std::int64_t now);

}  // namespace qm::sandbox
