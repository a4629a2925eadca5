#include "player/user/Login.h"

#include "base/Log.h"
#include "host/Analytics.h"
#include "host/HelpFunc.h"
#include "player/money/MoneyLedger.h"
#include "player/net/AccountClient.h"
#include "player/net/AccountRequests.h"
#include "player/save/SaveManager.h"
#include "player/save/SavedValues.h"
#include "player/user/UserManager.h"

namespace qm {
namespace {

using LoginReply = AccountClient::LoginReply;

void trackLogin(bool succeeded) {
    const char* event = succeeded ? "log_in_success" : "log_in_fail";
    trackAFB(event, event);
}

/// The session of the reply, and what the host hears of it.
void takeSession(const LoginReply& reply) {
    if (!reply.cookie.empty()) SaveManager::getInstance().saveUserCookie(reply.cookie);
    host().sendUserInfo(reply.body);
}

/// The account's money is merged, and its table records what the merge left.
void takeUser(Table user, bool endsASwitch = false) {
    MoneyLedger& ledger = MoneyLedger::getInstance();
    const MoneyLedger::LoginFigures figures{userIdOf(user["user_id"]), amountOf(user["coin"]), amountOf(user["money"])};
    const MoneyLedger::Merged merged = endsASwitch ? ledger.switchWhole(figures) : ledger.signIn(figures);
    UserManager::getInstance().setUserTable(user.set("coin", merged.coins).set("money", merged.money));
}

}  // namespace

void logIn(std::function<void(bool)> callback, std::function<void()> onRequestFailed) {
    auto& save = SaveManager::getInstance();
    AccountClient::getInstance().requestLogin(
        loginBody(), save.getUserCookie(), [callback, onRequestFailed](const std::optional<LoginReply>& reply) {
            if (!reply) {
                trackLogin(false);
                if (onRequestFailed) onRequestFailed();
                return;
            }
            // The backend answered the login, which is all that the event tells.
            trackLogin(true);
            takeSession(*reply);
            if (reply->user.empty()) {
                if (callback) callback(false);
                return;
            }
            takeUser(reply->user);
            if (!callback) return;
            AccountClient::getInstance().getUserData("", [callback](const Value& record) {
                if (record.isTable()) UserManager::getInstance().setUserGameData(record);
                callback(record.isTable());
            });
        });
}

void switchAccount(std::string body, std::function<void(bool)> done) {
    MoneyLedger::getInstance().switchStarted();
    const auto fail = [done] {
        MoneyLedger::getInstance().switchFailed();
        done(false);
    };
    AccountClient::getInstance().requestLogin(body, "", [body, done, fail](const std::optional<LoginReply>& reply) {
        trackLogin(reply.has_value());
        if (!reply || reply->user.empty() || reply->cookie.empty()) return fail();
        AccountClient::getInstance().getUserData(reply->cookie, [body, reply, done, fail](const Value& record) {
            if (!record.isTable()) return fail();
            // All of it in this frame, whose commit saves it whole.
            SaveManager::getInstance().saveUserLoginInfo(body);
            takeSession(*reply);
            takeUser(reply->user, /*endsASwitch=*/true);
            UserManager::getInstance().setUserGameData(record);
            done(true);
        });
    });
}

}  // namespace qm
