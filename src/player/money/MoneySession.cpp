/*
 * Ties the signed-in user to the cookie saved at sign-in, and queues work by kind until account()
 * names a user again.
 */
#include "player/money/MoneySession.h"

#include <utility>

namespace qm {

void MoneySession::signIn(std::string userId) {
    _strUserId = std::move(userId);
    _strCookie = _rStore.cookie();
}

void MoneySession::keepUntilHeld(Due kind, const Owner& owner, std::function<void()> due) {
    // A repeated kind loses its old place too: A, B, then A again runs as B, A.
    std::erase_if(_tDue, [&](const Kept& kept) { return kept.kind == kind; });
    _tDue.push_back({kind, owner.aliveFlag(), std::move(due)});
}

void MoneySession::whenHeld(Due kind, const Owner& owner, std::function<void()> due) {
    if (!account()) return keepUntilHeld(kind, owner, std::move(due));
    due();
}

void MoneySession::doWhatCameDue() {
    if (!account()) return;
    // What is done may keep more, for the next time.
    for (const Kept& kept : std::exchange(_tDue, {})) {
        // Read just before each call, so an owner destroyed by an earlier callback is skipped.
        if (*kept.alive) kept.due();
    }
}

std::optional<std::string> MoneySession::account() const {
    if (!_strUserId || _nSwitches > 0 || _rStore.cookie() != _strCookie) return std::nullopt;
    return _strUserId;
}

}  // namespace qm
