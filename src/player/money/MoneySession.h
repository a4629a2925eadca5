#pragma once

#include <algorithm>
#include <optional>
#include <string>

#include "player/money/MoneyPorts.h"

namespace qm {

/// Which account a request or report that moves money is booked under, and goes out under: the one that the last
/// whole login made the account of this session, for as long as the session (the saved cookie) is still the one it was
/// made under. Before the first login of a run, while a switch of account is under way, and once a log-out has changed
/// the session, there is none, and nothing that moves money may be sent.
class MoneySession {
public:
    explicit MoneySession(const MoneyStore& store) : _rStore(store) {}

    /// A whole login has made `userId` the account of the session saved now.
    void signIn(std::string userId);
    /// A switch to another account has begun; another may begin before it ends.
    void switchStarted() { ++_nSwitches; }
    /// One of them has ended, whole or not.
    void switchEnded() { _nSwitches = std::max(_nSwitches - 1, 0); }

    /// The account of the session held now; nothing while no login has made it so.
    std::optional<std::string> account() const;
    /// The account of the last whole login, whatever the session has become since.
    /// The device's balance stands for its figure until the next whole login.
    const std::optional<std::string>& lastSignedIn() const { return _strUserId; }

private:
    const MoneyStore& _rStore;
    std::optional<std::string> _strUserId;
    std::string _strCookie;
    int _nSwitches = 0;
};

}  // namespace qm
