/*
 * Logs in to the account backend and passes the reply on through _rPorts. A plain login takes the
 * session and the user as soon as they arrive, and asks for the user game data only if a callback
 * waits for it. A switch takes nothing until the login and the game data are both there, and then
 * applies them together. In both, the account's figures go through a merge, whose result is what
 * the user table shows.
 */
#include "player/user/Login.h"

#include "base/Json.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "player/save/SavedValues.h"
#include "player/user/UserManager.h"

namespace qm {
namespace {

/// The account's figures in the login's user, and on the log, once, those that are unknown.
LoginFigures figuresOf(const Table& user) {
    const LoginFigures figures{userIdOf(user["user_id"]), balanceOf(user["coin"]), balanceOf(user["money"]),
                               timeOf(epochMillisOf(user["login_time"]))};
    std::string unread;
    for (const char* name : {"coin", "money"}) {
        // A missing figure counts as 0 and is not named here, while a coin of "120,00" is.
        if (const Value& figure = user[name]; !balanceOf(figure))
            unread += fmt::format("{}{} {}", unread.empty() ? "" : " and ", name, toJson(figure));
    }
    if (!unread.empty())
        logWarning(
            "the login's {} {} as no balance: the device keeps its own, and reports none until a login reads "
            "both",
            unread, unread.find(" and ") == std::string::npos ? "reads" : "read");
    return figures;
}

}  // namespace

/// The session of the reply, and what the host hears of it.
void Login::takeSession(const LoginReply& reply) {
    // A reply that set no cookie leaves the saved session in place.
    if (!reply.cookie.empty()) _rPorts.saveCookie(reply.cookie);
    _rPorts.tellHost(reply.body);
}

/// The account's money is merged, and its table records what the merge left.
void Login::takeUser(Table user, bool endsASwitch) {
    const LoginFigures figures = figuresOf(user);
    const MergedBalances merged = endsASwitch ? _rPorts.switchWhole(figures) : _rPorts.signIn(figures);
    // The table gets the merged balances, not the backend's: if the reply says 50 coins and the
    // merge leaves 80, it says 80.
    _rPorts.setUserTable(user.set("coin", merged.coins).set("money", merged.money));
}

void Login::logIn(std::function<void(bool)> callback, std::function<void()> onRequestFailed) {
    _rPorts.requestLogin(_rPorts.loginBody(), _rPorts.cookie(),
                         bind([this, callback, onRequestFailed](const std::optional<LoginReply>& reply) {
                             loginAnswered(reply, callback, onRequestFailed);
                         }));
}

void Login::loginAnswered(const std::optional<LoginReply>& reply, const std::function<void(bool)>& callback,
                          const std::function<void()>& onRequestFailed) {
    // The backend answered the login, which is all that the event tells.
    _rPorts.trackLogin(reply.has_value());
    // Without a reply only onRequestFailed is called, and callback hears nothing. A reply without
    // a user is the other failure, and that one goes to callback as false.
    if (!reply) {
        if (onRequestFailed) onRequestFailed();
        return;
    }
    takeSession(*reply);
    if (reply->user.empty()) {
        if (callback) callback(false);
        return;
    }
    takeUser(reply->user, /*endsASwitch=*/false);
    // The game data is fetched only for a caller that waits for it; the session and the money are
    // taken either way.
    if (!callback) return;
    _rPorts.getUserData("", bind([this, callback](const Value& record) {
                            if (record.isTable()) _rPorts.setUserGameData(record);
                            // False tells only that the game data did not come. The session and
                            // the merged money from the login stay.
                            callback(record.isTable());
                        }));
}

// Ends in exactly one call of done for each reply that settles it, and done is called without a
// test, so it must not be empty.
void Login::switchAccount(std::string body, std::function<void(bool)> done) {
    _rPorts.switchStarted();
    _rPorts.requestLogin(body, "", bind([this, body, done](const std::optional<LoginReply>& reply) {
                             _rPorts.trackLogin(reply.has_value());
                             // Stricter than a plain login: without a cookie, the new account's
                             // body would be saved beside the old account's session.
                             if (!reply || reply->user.empty() || reply->cookie.empty()) return switchFailed(done);
                             // The saved session is still the old account's at this point, so the
                             // new cookie is handed over with the request.
                             _rPorts.getUserData(reply->cookie,
                                                 bind([this, body, reply = *reply, done](const Value& record) {
                                                     if (!record.isTable()) return switchFailed(done);
                                                     switchWhole(body, reply, record);
                                                     done(true);
                                                 }));
                         }));
}

// Runs only when the user, the cookie and the record have all been checked, so nothing in here can
// turn back halfway.
void Login::switchWhole(const std::string& body, const LoginReply& reply, const Value& record) {
    // All of it in this frame, whose commit saves it whole.
    _rPorts.saveLoginBody(body);
    takeSession(reply);
    takeUser(reply.user, /*endsASwitch=*/true);
    _rPorts.setUserGameData(record);
}

void Login::switchFailed(const std::function<void(bool)>& done) {
    // Comes before done, so that a new switch begun inside done is not marked as failed by this
    // one.
    _rPorts.switchFailed();
    done(false);
}

void logIn(std::function<void(bool)> callback, std::function<void()> onRequestFailed) {
    Login::getInstance().logIn(std::move(callback), std::move(onRequestFailed));
}

void switchAccount(std::string body, std::function<void(bool)> done) {
    Login::getInstance().switchAccount(std::move(body), std::move(done));
}

}  // namespace qm
