#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "base/Service.h"
#include "base/Value.h"
#include "engine/io/HttpMessage.h"

namespace qm {

/// The client of the account and cash-out backend.
///
/// Callbacks run on the game thread in a later frame, and may be empty. The client outlives screens, so a screen
/// wraps its callbacks in bind(). Nothing is retried, and a failure is silent unless said otherwise.
class AccountClient : public Service<AccountClient> {
public:
    using Outcome = std::function<void(bool)>;
    using Receiver = std::function<void(const Value&)>;

    /// Logs in and, given a callback, fetches the user game data too. The callback hears whether both were applied;
    /// when the login request itself fails, `onRequestFailed` is called in its place.
    void login(Outcome callback = {}, std::function<void()> onRequestFailed = {});
    /// The callback always hears whether a record was applied.
    void getUserData(Outcome callback);

    /// Saves the cash-features flag for that kind of user (0 is organic), then calls back. No callback on failure.
    void getConfigAndServerShield(int userType, Outcome callback);
    /// The callback gets 1 for a blocked user, 0 otherwise. No callback on failure.
    void getServerShield(std::function<void(int)> callback);

    /// Sends the balances. One report is under way at a time, so an older one never overtakes a newer one.
    void synData();
    /// Sends one user game data record, as JSON. `done` always hears the status, 0 when there was no reply.
    void putUserGameData(std::string record, std::function<void(int)> done);

    /// Reports the code that the game was installed with; once accepted, the player is a share user.
    void sendShareUserFlag(const std::string& inviteCode);
    /// Takes {progress, max}.
    void sendShareTaskProgress(const Table& progress);
    /// The callback gets the whole invitation list reply. No callback on failure.
    void shareData(Receiver callback);
    /// The callback gets the leaderboard rows. No callback on failure.
    void getShareRankList(Receiver callback);

    /// Claims the `reward_money` of the invitation row with that `id`, and credits it once the backend accepts. The
    /// callback gets the reply. Does nothing for a row whose claim is under way or paid.
    void putRewardExtraV2(Receiver callback, const Value& row);
    /// Reports {row id as text: money}. Credits nothing: `done` always hears whether the backend accepted, and on
    /// acceptance kShareRewardComplete follows it.
    void putRewardCompleteV2(const Table& rewards, Outcome done = {});
    /// Whether an unanswered putRewardCompleteV2 names that row.
    bool isRewardReportInFlight(const std::string& rowId) const { return _tReportsInFlight.contains(rowId); }
    /// Whether one that named it was accepted in this run. A list that was slow to arrive may still show it as due.
    bool wasRewardAccepted(const std::string& rowId) const { return _tAcceptedReports.contains(rowId); }

    /// Sends `data` as JSON; the callback hears the reply whatever its status. Without a network it shows a toast,
    /// sends nothing, never calls back and returns false.
    bool GameRequest(std::string method, const std::string& path, const Value& data,
                     std::function<void(const HttpReply&)> callback);

    /// Writes the picture to downloadedImagePath(name), then fires kDownloadImageFinish with {fileName}.
    void GameDownloadImage(std::string_view name, const std::string& address);

private:
    void send(HttpRequest request, std::function<void(const HttpReply&)> completion = {});
    void onLoggedIn(const HttpReply& reply, const Outcome& callback);
    void sendWaitingBalances();

    int _nRecordsStored = 0;
    bool _bSendingBalances = false;
    std::optional<HttpRequest> _tWaitingBalances;
    std::set<std::string> _tClaims;  ///< The rows whose extra reward is being claimed, or was paid in this run.
    std::multiset<std::string> _tReportsInFlight;
    std::set<std::string> _tAcceptedReports;
};

/// Where the picture of that name is kept; empty for a name that would lead out of the writable folder.
std::string downloadedImagePath(std::string_view name);

}  // namespace qm
