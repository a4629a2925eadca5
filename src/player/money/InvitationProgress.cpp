// InvitationBook: the invited player's progress reports.

#include <algorithm>

#include "base/Json.h"
#include "player/money/InvitationBook.h"
#include "player/net/BackendReply.h"

namespace qm {
namespace {

constexpr char kProgressPath[] = "/qv/inviter/reward2/extra/test";

}  // namespace

void InvitationBook::reportProgress(const Table& report) {
    load();
    // While a login is under way the game played is still that of the last merge; before any, of the next one.
    const std::string account = _rSession.account().value_or(_rSession.lastSignedIn().value_or(""));
    std::erase_if(_tProgress, [&](const Progress& progress) { return progress.account == account; });
    _tProgress.push_back({account, report});
    store();
    sendOwedProgress();
}

// The inviter's extra claim opens only once the backend has the last report, so a lost one is sent again, after the
// account's next login.
void InvitationBook::sendOwedProgress() {
    const auto account = _rSession.account();
    if (!account || _bSendingProgress) return;
    const Value owed = progressOwed(*account);
    if (!owed.isTable()) return;
    _bSendingProgress = true;
    send("POST", kProgressPath, toJson(owed), false, [this, account = *account, owed](const HttpReply& reply) {
        _bSendingProgress = false;
        if (readReply(ReplyForm::kReport, reply).isTaken) progressTaken(account, owed);
        // One that failed waits for the next login; a newer one, or another account's held back by this one, goes now.
        if (_rSession.account() != account || progressOwed(account) != owed) sendOwedProgress();
    });
}

Value InvitationBook::progressOwed(const std::string& account) const {
    load();
    const auto owed = std::ranges::find(_tProgress, account, &Progress::account);
    return owed == _tProgress.end() ? Value() : owed->report;
}

void InvitationBook::progressTaken(const std::string& account, const Value& report) {
    load();
    std::erase_if(_tProgress,
                  [&](const Progress& progress) { return progress.account == account && progress.report == report; });
    store();
}

}  // namespace qm
