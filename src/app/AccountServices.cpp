/*
 * Carries out what the login asks of the running game by handing each request to the part that
 * owns the matter. The balance calls go to the one ledger given at construction, so a sign-in and
 * an account switch work on the same books. The rest look up their singleton at each call, so
 * those must exist by then.
 */
#include "app/AccountServices.h"

#include "host/Analytics.h"
#include "host/HelpFunc.h"
#include "player/net/AccountClient.h"
#include "player/net/AccountRequests.h"
#include "player/save/SaveManager.h"
#include "player/user/UserManager.h"

namespace qm {

void GameLoginPorts::requestLogin(std::string body, std::string cookie,
                                  std::function<void(const std::optional<LoginReply>&)> done) {
    AccountClient::getInstance().requestLogin(std::move(body), std::move(cookie), std::move(done));
}

void GameLoginPorts::getUserData(std::string cookie, std::function<void(const Value&)> done) {
    AccountClient::getInstance().getUserData(std::move(cookie), std::move(done));
}

// The qualified name reaches the free function; a bare loginBody() would find this member and call
// itself without end.
std::string GameLoginPorts::loginBody() { return qm::loginBody(); }

std::string GameLoginPorts::cookie() const { return SaveManager::getInstance().getUserCookie(); }

void GameLoginPorts::saveCookie(const std::string& cookie) { SaveManager::getInstance().saveUserCookie(cookie); }

void GameLoginPorts::saveLoginBody(const std::string& body) { SaveManager::getInstance().saveUserLoginInfo(body); }

MergedBalances GameLoginPorts::signIn(const LoginFigures& figures) { return _rLedger.signIn(figures); }

MergedBalances GameLoginPorts::switchWhole(const LoginFigures& figures) { return _rLedger.switchWhole(figures); }

void GameLoginPorts::setUserTable(const Value& table) { UserManager::getInstance().setUserTable(table); }

void GameLoginPorts::setUserGameData(const Value& record) { UserManager::getInstance().setUserGameData(record); }

void GameLoginPorts::tellHost(const std::string& replyBody) { host().sendUserInfo(replyBody); }

void GameLoginPorts::trackLogin(bool answered) {
    // Only `answered` decides the event; what the reply says plays no part here.
    const char* event = answered ? "log_in_success" : "log_in_fail";
    trackAFB(event, event);
}

}  // namespace qm
