/*
 * Drives logins and switches of account over fakes and checks what the device holds after each
 * reply. A login takes two replies in order, the login reply and then the user game data, and
 * `heard` gets its verdict when it ends. A plain login applies its login reply at once, while a
 * switch holds everything back until both replies are in. The rows of a table share one fixture,
 * so what one row leaves behind is there for the next unless the loop resets it.
 */
#include "player/user/LoginTest.h"

#include "base/Json.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(LoginTest, ALoginReplyAppliesItsSessionOnlyWithACookieAndItsAccountOnlyWithAUser) {
    const struct {
        const char* name;
        Reply reply;
        const char* cookie;
        // None where no account is signed in to; such a login ends as false without any user game
        // data being answered.
        std::optional<std::string> account;
    } cases[] = {
        {"whole", {"B-session", "{}", userOf("B", 0, 5)}, "B-session", "B"},
        {"without a cookie", {"", "{}", userOf("B", 0, 5)}, "A-session", "B"},
        {"without a user", {"B-session", "{}", {}}, "B-session", std::nullopt},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // Reset for each row: the first row leaves "B-session" saved, and the second could not
        // show that "A-session" is kept. The signed-in account is not reset, so the last row also
        // shows that B, left by the row before, does not stay signed in.
        fakes.store.sessionCookie = "A-session";
        heard.clear();
        ports.userTable = Value();
        login.logIn([this](bool applied) { heard.push_back(applied); }, {});
        EXPECT_EQ(ports.logins.front().cookie, "A-session");
        answerLogin(each.reply);
        EXPECT_EQ(fakes.store.sessionCookie, each.cookie) << "a reply without a cookie keeps the saved session";
        EXPECT_EQ(account(), each.account) << "no account \"\" is signed in to";
        // Checked before the user game data is answered: the table is written with the login
        // reply.
        EXPECT_EQ(ports.userTable.isNil(), !each.account);
        if (each.account) answerUserData(Table{{"level", 1}});
        EXPECT_THAT(heard, ElementsAre(each.account.has_value()));
        answerReports();
    }
}

TEST_F(LoginTest, AUserGameDataFetchThatFailsAppliesNoRecordAndTellsTheLoginUnfinished) {
    // Only a table counts as a record; nil, a number and a text each end the login as false,
    // although its login reply was whole.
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

// The first row gives 500, not 600: the gift is not added to the device's 100. With {0, 5, 0, 0}
// the $5 alone rules the gift out, so the coins stay 0. With {50, 120, 100, 100} the larger is
// kept, not the sum of 150.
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
        // The row before leaves its merged coins in the wallet, 500 after the first, so each row
        // sets its own.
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
    // $120 less 10 is the 110 that this login brings, so the figures alone call for no report; the
    // one under way does.
    logInTo(userOf("A", 100, 110));
    // This takes the first report off the link, so the one counted next is another.
    fakes.link.answer(kAccepted);
    EXPECT_EQ(fakes.link.sent.size(), 1u) << "the login's own report";
    fakes.link.answer(kAccepted);

    // The same, when A's report is under way as a switch to B lands whose figures are the device's.
    fakes.wallet.change(kType::kFinance::kMoney, -10);
    // $110 less 10 is 100, which is B's figure too, so again only the report under way makes
    // another due.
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
        // A switch needs both a user and a cookie before it asks for the user game data, whereas a
        // plain login goes on without a cookie under the saved session.
        const bool asksUserData = each.login && !each.login->user.empty() && !each.login->cookie.empty();
        EXPECT_EQ(ports.userData.size(), asksUserData ? 1u : 0u);
        if (asksUserData) {
            EXPECT_EQ(ports.userData.front().first, "B-session") << "under the new session";
            answerUserData(each.userData);
        }
        EXPECT_THAT(heard, ElementsAre(false));
        // A is back without a login of its own, though the switch had set it aside.
        EXPECT_EQ(account(), "A");
        EXPECT_EQ(fakes.store.sessionCookie, "A-session");
        EXPECT_EQ(ports.savedBody, R"({"openid":"device"})");
        EXPECT_EQ(ports.userTable["user_id"].toText(), "A");
        // B's 300 would have won as the larger, so 120 shows that no merge took place.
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

    // The first verdict is that of A's login, the second that of the switch.
    EXPECT_THAT(heard, ElementsAre(true, true));
    EXPECT_EQ(account(), "B");
    EXPECT_EQ(fakes.store.sessionCookie, "B-session");
    EXPECT_EQ(ports.savedBody, R"({"openid":"fb"})");
    EXPECT_EQ(ports.hostHeard.back(), R"({"data":"B"})");
    EXPECT_EQ(ports.userTable["user_id"].toText(), "B");
    EXPECT_EQ(ports.gameData["level"].asInt(), 9);
    EXPECT_EQ(money(), 300) << "after a switch, the larger";
    // B has no coins, but its $300 means that it is not empty: it gets no gift, and the device's
    // 100 is the larger.
    EXPECT_EQ(coins(), 100);
    // B's figure lacks the device's coins: the report goes to B, under B's session.
    ASSERT_EQ(fakes.link.sent.size(), 1u);
    EXPECT_EQ(parseJson(fakes.link.sent.front().body).value_or(Value())["coin"].asNumber(), 100);
}

}  // namespace
}  // namespace qm
