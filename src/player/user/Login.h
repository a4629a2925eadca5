#pragma once

#include <functional>
#include <string>

#include "base/Service.h"
#include "player/user/LoginPorts.h"

// The logins to the account backend, and how each is applied.

namespace qm {

class Login : public Service<Login> {
public:
    /// `ports` outlive the login.
    explicit Login(LoginPorts& ports) : _rPorts(ports) {}

    /// Logs in with the saved login body, as at the start of a run, when no other account holds the session, and
    /// applies each reply as it comes: the session and the account's money (MoneyLedger::signIn) with the login reply,
    /// then, given a callback, the user game data. The callback hears whether both were applied; when the login request
    /// itself fails, `onRequestFailed` is called in its place.
    void logIn(std::function<void(bool)> callback, std::function<void()> onRequestFailed);

    /// Switches to the account of the login body `body`, whole or not at all. Until both its login reply and that
    /// account's user game data have come, nothing of it applies, and no account holds the session, so nothing that
    /// moves money leaves. Then the login body, the session, the account's money, its table and its record apply in one
    /// step, and `done` hears true. Should either fail, the device is as it was, and `done` hears false.
    void switchAccount(std::string body, std::function<void(bool)> done);

private:
    void loginAnswered(const std::optional<LoginReply>& reply, const std::function<void(bool)>& callback,
                       const std::function<void()>& onRequestFailed);
    void takeSession(const LoginReply& reply);
    void takeUser(Table user, bool endsASwitch);
    /// Its login body, session, money, table and record, in one step.
    void switchWhole(const std::string& body, const LoginReply& reply, const Value& record);
    void switchFailed(const std::function<void(bool)>& done);

    LoginPorts& _rPorts;
};

/// Login::logIn of the game's login.
void logIn(std::function<void(bool)> callback = {}, std::function<void()> onRequestFailed = {});
/// Login::switchAccount of the game's login.
void switchAccount(std::string body, std::function<void(bool)> done);

}  // namespace qm
