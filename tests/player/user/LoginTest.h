#pragma once

#include <gmock/gmock.h>

#include <deque>
#include <optional>

#include "app/AccountServices.h"
#include "player/money/MoneyFakes.h"

// The login and the money ledger over fakes.

namespace qm {

using Reply = LoginReply;

inline const HttpReply kAccepted{200, R"({"code":200})"};

inline Table userOf(const char* userId, double coins, double money) {
    return {{"user_id", userId}, {"coin", coins}, {"money", money}};
}

/// The login's ports over fakes: the backend's replies wait until the test gives them, and the saved session is the
/// fake store's. The ledger is the game's way to one over fakes.
class FakeLoginPorts : public GameLoginPorts {
public:
    FakeLoginPorts(FakeStore& store, MoneyLedger& ledger) : GameLoginPorts(ledger), _rStore(store) {}

    struct Asked {
        std::string body;
        std::string cookie;
        std::function<void(const std::optional<Reply>&)> done;
    };
    std::deque<Asked> logins;
    std::deque<std::pair<std::string, std::function<void(const Value&)>>> userData;
    std::string savedBody = R"({"openid":"device"})";
    Value userTable;
    Value gameData;
    std::vector<std::string> hostHeard;
    std::vector<bool> tracked;

    void requestLogin(std::string body, std::string cookie,
                      std::function<void(const std::optional<Reply>&)> done) override {
        logins.push_back({std::move(body), std::move(cookie), std::move(done)});
    }
    void getUserData(std::string cookie, std::function<void(const Value&)> done) override {
        userData.emplace_back(std::move(cookie), std::move(done));
    }
    std::string loginBody() override { return savedBody; }
    std::string cookie() const override { return _rStore.sessionCookie; }
    void saveCookie(const std::string& cookie) override { _rStore.sessionCookie = cookie; }
    void saveLoginBody(const std::string& body) override { savedBody = body; }
    void setUserTable(const Value& table) override { userTable = table; }
    void setUserGameData(const Value& record) override { gameData = record; }
    void tellHost(const std::string& replyBody) override { hostHeard.push_back(replyBody); }
    void trackLogin(bool answered) override { tracked.push_back(answered); }

private:
    FakeStore& _rStore;
};

/// The ledger and the login over fakes, on 100 coins and $120, with the session of account A.
class LoginTest : public testing::Test {
protected:
    LoginTest() {
        fakes.wallet.balances = {{kType::kFinance::kCoin, 100}, {kType::kFinance::kMoney, 120}};
        fakes.store.sessionCookie = "A-session";
    }

    /// The backend's answer to the oldest login under way: nothing when `reply` is none, as when it is lost.
    void answerLogin(const std::optional<Reply>& reply) {
        ASSERT_FALSE(ports.logins.empty()) << "no login was asked";
        auto asked = std::move(ports.logins.front());
        ports.logins.pop_front();
        asked.done(reply);
    }
    void answerUserData(const Value& record) {
        ASSERT_FALSE(ports.userData.empty()) << "no user game data was asked";
        auto asked = std::move(ports.userData.front());
        ports.userData.pop_front();
        asked.second(record);
    }
    /// The start of a run, whole, into `user`.
    void logInTo(const Table& user) {
        login.logIn([this](bool applied) { heard.push_back(applied); }, {});
        answerLogin(Reply{"A-session", "{}", user});
        answerUserData(Table{{"level", 1}});
    }
    /// Answers the balance reports under way.
    void answerReports() {
        while (!fakes.link.sent.empty()) fakes.link.answer(kAccepted);
    }
    std::optional<std::string> account() const { return ledger.session().account(); }
    double money() const { return fakes.wallet.balance(kType::kFinance::kMoney); }
    double coins() const { return fakes.wallet.balance(kType::kFinance::kCoin); }

    FakePorts fakes;
    Signal<float> frames;
    MoneyLedger ledger{fakes.ports(), frames};
    FakeLoginPorts ports{fakes.store, ledger};
    Login login{ports};
    std::vector<bool> heard;
};

}  // namespace qm
