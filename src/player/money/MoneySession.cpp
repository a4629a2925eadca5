#include "player/money/MoneySession.h"

namespace qm {

void MoneySession::signIn(std::string userId) {
    _strUserId = std::move(userId);
    _strCookie = _rStore.cookie();
}

std::optional<std::string> MoneySession::account() const {
    if (!_strUserId || _nSwitches > 0 || _rStore.cookie() != _strCookie) return std::nullopt;
    return _strUserId;
}

}  // namespace qm
