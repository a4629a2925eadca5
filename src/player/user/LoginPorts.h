#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/Value.h"
#include "player/user/AccountFigures.h"

// What the login uses of the rest of the game. It reaches nothing else of it: the game makes these where it is
// assembled (GameLoginPorts, in app/AccountServices.h), so that a login and a switch of account can be read, and
// tested, on their own.

namespace qm {

class LoginPorts {
public:
    virtual ~LoginPorts() = default;

    // The account backend (AccountClient).
    /// Sends a login body with a session cookie, empty for none; `done` hears the reply, or nothing when it failed.
    virtual void requestLogin(std::string body, std::string cookie,
                              std::function<void(const std::optional<LoginReply>&)> done) = 0;
    /// The user game data under the session `cookie`, or the one saved now when it is empty; nil when none came.
    virtual void getUserData(std::string cookie, std::function<void(const Value&)> done) = 0;

    // The save.
    /// The saved login body; one is made for the device where there is none.
    virtual std::string loginBody() = 0;
    virtual std::string cookie() const = 0;
    virtual void saveCookie(const std::string& cookie) = 0;
    virtual void saveLoginBody(const std::string& body) = 0;

    // The money ledger (MoneyLedger::signIn and the switch).
    virtual MergedBalances signIn(const LoginFigures& figures) = 0;
    virtual void switchStarted() = 0;
    virtual MergedBalances switchWhole(const LoginFigures& figures) = 0;
    virtual void switchFailed() = 0;

    // The user record (UserManager).
    virtual void setUserTable(const Value& table) = 0;
    virtual void setUserGameData(const Value& record) = 0;

    // The host.
    /// The host hears the login reply's body.
    virtual void tellHost(const std::string& replyBody) = 0;
    /// Whether the backend answered a login, as the analytics tell it.
    virtual void trackLogin(bool answered) = 0;
};

}  // namespace qm
