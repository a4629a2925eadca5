// InvitationBook: the invited player's progress reports.

#include <algorithm>

#include "base/Json.h"
#include "data/AccountPaths.h"
#include "player/money/InvitationBook.h"
#include "player/net/BackendReply.h"

namespace qm {

void InvitationBook::sendShareTaskProgress(const Table& report) {
    // While a login is under way the game played is still that of the last merge; before any, of the next one.
    const std::string account = _rSession.standsFor();
    std::erase_if(_tProgress, [&](const Progress& progress) { return progress.account == account; });
    _tProgress.push_back({account, report});
    store();
    sendOwedProgress();
}

// The inviter's extra claim opens only once the backend has the last report, so a lost one is sent again, after the
// account's next login.
void InvitationBook::sendOwedProgress() { _tProgressLine.send(); }

bool InvitationBook::sendNextProgress(std::function<void()> answered) {
    const auto account = _rSession.account();
    if (!account) {
        _rSession.keepUntilHeld(Due::kProgressReport, _tReplies, [this] { sendOwedProgress(); });
        return false;
    }
    const auto owed = std::ranges::find_if(
        _tProgress, [&](const Progress& progress) { return progress.account == *account && !progress.failed; });
    if (owed == _tProgress.end()) return false;
    send("POST", accountPath::kMissionProgress, toJson(owed->report), false,
         [this, account = *account, report = owed->report, answered](const HttpReply& reply) {
             readProgressReply(account, report, readReply(ReplyForm::kReport, reply).isAccepted);
             answered();
         });
    return true;
}

void InvitationBook::readProgressReply(const std::string& account, const Value& report, bool isAccepted) {
    // A newer report of the account has taken its place meanwhile, and goes next.
    const auto sent = std::ranges::find_if(
        _tProgress, [&](const Progress& progress) { return progress.account == account && progress.report == report; });
    if (sent == _tProgress.end()) return;
    if (isAccepted) {
        _tProgress.erase(sent);
        store();
    } else {
        sent->failed = true;
    }
}

}  // namespace qm
