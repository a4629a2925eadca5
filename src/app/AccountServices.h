#pragma once

#include "app/GamePorts.h"
#include "engine/scene/Director.h"
#include "player/money/MoneyLedger.h"
#include "player/user/Login.h"

namespace qm {

/// What the login uses of the game: the account client, the save, the ledger, the user record and the host.
class GameLoginPorts : public LoginPorts {
public:
    explicit GameLoginPorts(MoneyLedger& ledger) : _rLedger(ledger) {}

    void requestLogin(std::string body, std::string cookie,
                      std::function<void(const std::optional<LoginReply>&)> done) override;
    void getUserData(std::string cookie, std::function<void(const Value&)> done) override;
    std::string loginBody() override;
    std::string cookie() const override;
    void saveCookie(const std::string& cookie) override;
    void saveLoginBody(const std::string& body) override;
    MergedBalances signIn(const LoginFigures& figures) override;
    void switchStarted() override { _rLedger.switchStarted(); }
    MergedBalances switchWhole(const LoginFigures& figures) override;
    void switchFailed() override { _rLedger.switchFailed(); }
    void setUserTable(const Value& table) override;
    void setUserGameData(const Value& record) override;
    void tellHost(const std::string& replyBody) override;
    void trackLogin(bool answered) override;

private:
    MoneyLedger& _rLedger;
};

/// The money ledger and the login, each handed the ports made for it here. They need the services of the player floor,
/// so they come after them and go first.
struct AccountServices {
    GamePorts moneyPorts;
    MoneyLedger ledger{moneyPorts.ports(), Director::getInstance().updated};
    GameLoginPorts loginPorts{ledger};
    Login login{loginPorts};
};

}  // namespace qm
