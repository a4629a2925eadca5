#pragma once

#include <optional>
#include <string>

namespace qm {

/// The account that money requests and reports go out under and are booked under: the one that the last login's merge
/// made the account of this session, for as long as the session (the saved cookie) is still the one that merge was made
/// under. Before the first merge of a run, and while a login or a log-out has changed the session since, there is none,
/// and nothing that moves money may be sent.
class MoneySession {
public:
    /// A login's merge has made `userId` the account of the session held now.
    void signIn(std::string userId);
    /// The account of the session held now; nothing while no merge has made it so.
    std::optional<std::string> account() const;
    /// The account of the last merge, whatever the session has become since.
    const std::optional<std::string>& lastSignedIn() const { return _strUserId; }

private:
    std::optional<std::string> _strUserId;
    std::string _strCookie;
};

}  // namespace qm
