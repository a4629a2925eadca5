#include <gmock/gmock.h>

#include <deque>
#include <optional>

#include "app/AccountServices.h"
#include "base/Json.h"
#include "player/money/MoneyFakes.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Reply = LoginReply;

const HttpReply kAccepted{200, R"({"code":200})"};

Table userOf(const char* userId, double coins, double money) {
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

TEST_F(LoginTest, ALoginReplyAppliesItsSessionOnlyWithACookieAndItsAccountOnlyWithAUser) {
    const struct {
        const char* name;
        Reply reply;
        const char* cookie;
        std::optional<std::string> account;
    } cases[] = {
        {"whole", {"B-session", "{}", userOf("B", 0, 5)}, "B-session", "B"},
        {"without a cookie", {"", "{}", userOf("B", 0, 5)}, "A-session", "B"},
        {"without a user", {"B-session", "{}", {}}, "B-session", std::nullopt},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        fakes.store.sessionCookie = "A-session";
        heard.clear();
        ports.userTable = Value();
        login.logIn([this](bool applied) { heard.push_back(applied); }, {});
        EXPECT_EQ(ports.logins.front().cookie, "A-session");
        answerLogin(each.reply);
        EXPECT_EQ(fakes.store.sessionCookie, each.cookie) << "a reply without a cookie keeps the saved session";
        EXPECT_EQ(account(), each.account) << "no account \"\" is signed in to";
        EXPECT_EQ(ports.userTable.isNil(), !each.account);
        if (each.account) answerUserData(Table{{"level", 1}});
        EXPECT_THAT(heard, ElementsAre(each.account.has_value()));
        answerReports();
    }
}

TEST_F(LoginTest, AUserGameDataFetchThatFailsAppliesNoRecordAndTellsTheLoginUnfinished) {
    for (const Value& record : {Value(), Value(5), Value("level 9")}) {
        SCOPED_TRACE(toJson(record));
        heard.clear();
        ports.gameData = Table{{"level", 3}};
        login.logIn([this](bool applied) { heard.push_back(applied); }, {});
        answerLogin(Reply{"A-session", "{}", userOf("A", 100, 120)});
        answerUserData(record);
        EXPECT_THAT(heard, ElementsAre(false));
        EXPECT_EQ(ports.gameData["level"].asInt(), 3)
            << "the device's record stays, and is not taken for the backend's";
        answerReports();
    }
}

TEST_F(LoginTest, TheCoinsKeepTheLargerAndOnlyAnAccountWithNeitherCoinsNorMoneyStartsWith500) {
    const struct {
        double coins;
        double money;
        double deviceCoins;
        double merged;
    } cases[] = {
        {0, 0, 100, 500}, {0, 5, 100, 100}, {0, 5, 0, 0}, {300, 0, 100, 300}, {50, 120, 100, 100},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.coins << " coins and $" << each.money);
        fakes.wallet.balances[kType::kFinance::kCoin] = each.deviceCoins;
        logInTo(userOf("A", each.coins, each.money));
        EXPECT_EQ(coins(), each.merged);
        EXPECT_EQ(ports.userTable["coin"].asNumber(), each.merged) << "the table records what the merge left";
        answerReports();
    }
}

TEST_F(LoginTest, ALoginReportsWhatTheAccountLacksAndOnceMoreWhenAReportWasUnderWay) {
    // The account lacks nothing: no report.
    logInTo(userOf("A", 100, 120));
    EXPECT_THAT(fakes.link.sent, IsEmpty());

    // A report under way as the next login lands, its figures the same: a report follows it.
    fakes.wallet.change(kType::kFinance::kMoney, -10);
    ASSERT_EQ(fakes.link.sent.size(), 1u);
    logInTo(userOf("A", 100, 110));
    fakes.link.answer(kAccepted);
    EXPECT_EQ(fakes.link.sent.size(), 1u) << "the login's own report";
    fakes.link.answer(kAccepted);

    // The same, when A's report is under way as a switch to B lands whose figures are the device's.
    fakes.wallet.change(kType::kFinance::kMoney, -10);
    login.switchAccount(R"({"openid":"fb"})", [this](bool whole) { heard.push_back(whole); });
    answerLogin(Reply{"B-session", "{}", userOf("B", 100, 100)});
    answerUserData(Table{{"level", 1}});
    ASSERT_EQ(account(), "B");
    fakes.link.answer(kAccepted);
    EXPECT_EQ(fakes.link.sent.size(), 1u) << "B's own report";
}

TEST_F(LoginTest, ASwitchThatFailsAtEitherStepLeavesTheDeviceAsItWas) {
    const struct {
        const char* name;
        std::optional<Reply> login;
        Value userData;  ///< Asked only when the login reply may be applied.
    } cases[] = {
        {"login lost", std::nullopt, {}},
        {"login without a user", Reply{"B-session", "{}", {}}, {}},
        {"login without a cookie", Reply{"", "{}", userOf("B", 0, 300)}, {}},
        {"user game data lost", Reply{"B-session", "{}", userOf("B", 0, 300)}, Value()},
        {"user game data not a table", Reply{"B-session", "{}", userOf("B", 0, 300)}, Value(5)},
    };
    logInTo(userOf("A", 100, 120));
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        heard.clear();
        login.switchAccount(R"({"openid":"fb"})", [this](bool whole) { heard.push_back(whole); });
        EXPECT_EQ(account(), std::nullopt) << "no account holds the session meanwhile";
        EXPECT_EQ(ports.logins.front().cookie, "") << "the switch logs in under no session";
        answerLogin(each.login);
        const bool asksUserData = each.login && !each.login->user.empty() && !each.login->cookie.empty();
        EXPECT_EQ(ports.userData.size(), asksUserData ? 1u : 0u);
        if (asksUserData) {
            EXPECT_EQ(ports.userData.front().first, "B-session") << "under the new session";
            answerUserData(each.userData);
        }
        EXPECT_THAT(heard, ElementsAre(false));
        EXPECT_EQ(account(), "A");
        EXPECT_EQ(fakes.store.sessionCookie, "A-session");
        EXPECT_EQ(ports.savedBody, R"({"openid":"device"})");
        EXPECT_EQ(ports.userTable["user_id"].toText(), "A");
        EXPECT_EQ(money(), 120);
        EXPECT_THAT(fakes.link.sent, IsEmpty());
    }
}

TEST_F(LoginTest, AWholeSwitchAppliesTheSessionTheMergeTheTableAndTheRecordInOneStep) {
    logInTo(userOf("A", 100, 120));
    login.switchAccount(R"({"openid":"fb"})", [this](bool whole) { heard.push_back(whole); });
    answerLogin(Reply{"B-session", R"({"data":"B"})", userOf("B", 0, 300)});
    EXPECT_EQ(fakes.store.sessionCookie, "A-session") << "nothing before the user game data";
    EXPECT_EQ(ports.userTable["user_id"].toText(), "A");
    answerUserData(Table{{"level", 9}});

    EXPECT_THAT(heard, ElementsAre(true, true));
    EXPECT_EQ(account(), "B");
    EXPECT_EQ(fakes.store.sessionCookie, "B-session");
    EXPECT_EQ(ports.savedBody, R"({"openid":"fb"})");
    EXPECT_EQ(ports.hostHeard.back(), R"({"data":"B"})");
    EXPECT_EQ(ports.userTable["user_id"].toText(), "B");
    EXPECT_EQ(ports.gameData["level"].asInt(), 9);
    EXPECT_EQ(money(), 300) << "after a switch, the larger";
    EXPECT_EQ(coins(), 100);
    // B's figure lacks the device's coins: the report goes to B, under B's session.
    ASSERT_EQ(fakes.link.sent.size(), 1u);
    EXPECT_EQ(parseJson(fakes.link.sent.front().body).value_or(Value())["coin"].asNumber(), 100);
}

}  // namespace
}  // namespace qm
