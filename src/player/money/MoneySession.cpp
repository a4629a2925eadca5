#include "player/money/MoneySession.h"

#include "player/save/SaveManager.h"

namespace qm {

void MoneySession::signIn(std::string userId) {
    _strUserId = std::move(userId);
    _strCookie = SaveManager::getInstance().getUserCookie();
}

std::optional<std::string> MoneySession::account() const {
    if (!_strUserId || SaveManager::getInstance().getUserCookie() != _strCookie) return std::nullopt;
    return _strUserId;
}

}  // namespace qm
