#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/Service.h"
#include "base/Value.h"
#include "engine/io/HttpMessage.h"
#include "player/user/AccountFigures.h"

namespace qm {

/// The client of the account and cash-out backend.
///
/// Callbacks run on the game thread in a later frame, and may be empty. The client outlives screens, so a screen
/// wraps its callbacks in bind(). A failure is silent unless said otherwise. Nothing here is retried but the fetch of
/// the user game data, which is asked again when an upload was acknowledged while it was under way: what moves money,
/// and the reports that the backend must hear at last, are sent by the money ledger (player/money).
class AccountClient : public Service<AccountClient> {
public:
    using Outcome = std::function<void(bool)>;
    using Receiver = std::function<void(const Value&)>;

    /// Sends a login body with a session cookie, empty for none. `done` hears the reply as read, or nothing when the
    /// request failed, which is logged.
    void requestLogin(std::string body, std::string cookie, std::function<void(const std::optional<LoginReply>&)> done);
    /// Fetches the user game data under the session `cookie`, or under the one saved now when it is empty. `done`
    /// always hears the record (an object, empty for a new account), nil when none came. An upload acknowledged
    /// meanwhile may have made the reply old, so the record is then asked again.
    void getUserData(std::string cookie, std::function<void(const Value&)> done);

    /// Saves the cash-features flag for that kind of user (0 is organic), then calls back. No callback on failure.
    /// The flag and the block test's answer are numbers as every reply's are (BackendReply.h): "1" is 1.
    void getConfigAndServerShield(int userType, Outcome callback);
    /// The callback gets 1 for a blocked user, 0 otherwise. No callback on failure.
    void getServerShield(std::function<void(int)> callback);

    /// Sends one user game data record, as JSON. `done` always hears the status, 0 when there was no reply.
    void putUserGameData(std::string record, std::function<void(int)> done);

    /// Reports the code that the game was installed with; once accepted, the player is a share user.
    void sendShareUserFlag(const std::string& inviteCode);
    /// The callback gets the leaderboard rows. No callback on failure.
    void getShareRankList(Receiver callback);

    /// Writes the picture to downloadedImagePath(name), then fires kDownloadImageFinish with {fileName}.
    void GameDownloadImage(std::string_view name, const std::string& address);

private:
    void send(HttpRequest request, std::function<void(const HttpReply&)> completion = {});

    int _nRecordsStored = 0;
};

/// Where the picture of that name is kept; empty for a name that would lead out of the writable folder.
std::string downloadedImagePath(std::string_view name);

}  // namespace qm
