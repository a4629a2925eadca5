/*
 * Matches a request to a handler by whole path and method, and runs the handler inside a database
 * transaction. Paths outside the table may still be a drawn picture or a fixed page, which need
 * neither session nor database. The status of the response decides what happens to the data: kOk
 * keeps the handler's changes, anything else undoes them. Handlers can therefore refuse halfway
 * through their work without cleaning up.
 */
#include "sandbox/Routes.h"

#include "sandbox/Accounts.h"
#include "sandbox/GameServer.h"
#include "sandbox/Invitations.h"
#include "sandbox/Pages.h"
#include "sandbox/Pictures.h"
#include "sandbox/Sessions.h"
#include "sandbox/Withdrawals.h"

namespace qm::sandbox {
namespace {

enum Access { kAnyone, kLoggedIn };

struct Route {
    std::string_view method;
    std::string_view path;
    Access access;
    Response (*handle)(Call&);
};

// A path may stand here more than once with different methods, as "/qv/client/data/test" does for
// POST and PUT.
constexpr Route kRoutes[] = {
    {"POST", "/tessel/android/game/sync", kAnyone, syncGameInfo},
    {"POST", "/tessel/ios/game/sync", kAnyone, syncGameInfo},
    {"POST", "/tessel/android/game/log", kAnyone, postLog},
    {"POST", "/tessel/ios/game/log", kAnyone, postLog},
    {"POST", "/ad/tesselAnd", kAnyone, getAdConfig},
    {"POST", "/ad/tesselIos", kAnyone, getAdConfig},
    {"POST", "/gold/tesselAnd", kAnyone, getCoinConfig},
    {"POST", "/gold/tesselIos", kAnyone, getCoinConfig},
    {"GET", "/tessel/ios/game/env", kAnyone, getRemoveAdsSwitch},

    {"GET", "/api/quillmere/config", kAnyone, getRemoteConfig},
    {"POST", "/is/forbidden/test", kAnyone, getBlockState},
    {"POST", "/qv/auth/test", kAnyone, login},
    {"POST", "/qv/client/data/test", kLoggedIn, getGameData},
    {"PUT", "/qv/client/data/test", kLoggedIn, putGameData},
    {"PUT", "/qv/user/info/test", kLoggedIn, putBalances},
    {"POST", "/qv/totalmoney/rank/list/test", kLoggedIn, getLeaderboard},
    {"POST", "/qv/invitee/reward/test", kLoggedIn, acceptInvitation},
    {"POST", "/qv/inviter/reward2/extra/test", kLoggedIn, putMissionProgress},
    {"POST", "/qv/inviter/reward2/test", kLoggedIn, getInvitations},
    {"PUT", "/qv/inviter/reward/money/test", kLoggedIn, claimRewards},
    {"PUT", "/qv/inviter/reward2/money/test", kLoggedIn, claimExtraRewards},
    {"POST", "/qv/withdraw/cash/test", kLoggedIn, getWithdrawals},
    {"PUT", "/qv/withdraw/cash/test", kLoggedIn, requestWithdrawal},
};

// Uses two transactions, so that undoing a refused call does not also undo the late reports
// applied before it.
Response run(const Route& route, Call& call) {
    // Whatever becomes of this call, what was due by now has happened before it.
    call.db.begin();
    applyLateReports(call.db, call.now());
    call.db.end(true);

    call.db.begin();
    // Looked up inside the second transaction, and only for routes that need it; a handler open to
    // anyone must not count on userId. Zero stands for no session.
    if (route.access == kLoggedIn) call.userId = findSessionUser(call.db, call.request.cookies);
    const bool isAllowed = route.access == kAnyone || call.userId != 0;
    const Response response = isAllowed ? route.handle(call) : refusal(kUnauthorized, "log in first");
    // A failed statement turns even a kOk response into a server error, so the game is not told of
    // a success that was undone.
    return call.db.end(response.status == kOk) ? response : refusal(kServerError, "the database failed");
}

}  // namespace

Response route(Call& call) {
    const Request& request = call.request;
    bool isKnownPath = false;
    for (const Route& candidate : kRoutes) {
        if (candidate.path != request.path) continue;
        if (candidate.method == request.method) return run(candidate, call);
        // The search goes on, since a later entry may have the same path with the right method.
        // Only if none does is it a wrong method rather than an unknown path: a GET of
        // "/qv/auth/test" ends there.
        isKnownPath = true;
    }
    if (isKnownPath) return refusal(kWrongMethod, "this path does not take that method");
    if (request.method == "GET") {
        if (isPicturePath(request.path)) return {kOk, "image/png", drawPicture(request.path)};
        if (const auto page = findPage(request.path)) return {kOk, "text/html; charset=utf-8", *page};
    }
    return refusal(kNotFound, "no such path");
}

std::vector<std::string> listCalls() {
    std::vector<std::string> calls;
    for (const Route& route : kRoutes) calls.push_back(std::string(route.method).append(" ").append(route.path));
    return calls;
}

}  // namespace qm::sandbox
