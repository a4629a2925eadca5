#include "base/Json.h"
#include "data/Settings.h"
#include "player/money/MoneyLedger.h"
#include "player/net/AccountRequests.h"
#include "player/net/NetTest.h"
#include "player/user/FacebookAccount.h"

// A switch to a Facebook account that fails at one of its steps leaves the earlier login in force: the money requests
// and reports made after it go out under the device account's session and are booked under that account, so its lists
// settle them.

namespace qm {
namespace {

constexpr char kAuth[] = "/qv/auth/test";
constexpr char kData[] = "/qv/client/data/test";
constexpr char kReport[] = "/qv/inviter/reward/money/test";
constexpr double kFriendMoney = 1.35;

/// Where the switch fails, and how: what its Facebook login and that account's user game data meet. The default
/// leaves a step alone.
struct FailedStep {
    const char* name;
    HttpInterception facebookLogin;
    HttpInterception facebookData;
};

void PrintTo(const FailedStep& step, std::ostream* out) { *out << step.name; }

const FailedStep kFailedSteps[] = {
    {"TheLoginFails", HttpInterception::refuse()},
    {"TheLoginIsMadeButItsReplyLost", HttpInterception::loseReply()},
    {"TheLoginBringsNoUser", HttpInterception::answer(200, R"({"code":200})")},
    {"TheUserGameDataFails", {}, HttpInterception::answer(500)},
};

class FailedSwitchTest : public NetTest, public testing::WithParamInterface<FailedStep> {
protected:
    FailedSwitchTest() {
        finance().setValueByFinanceType(kMoney, 120);
        signInOnTheDevice();
        deviceLogin = save().getUserLoginInfo();
        deviceUser = user().getUserTable().user_id;
        // Another phone's, with more money: the merge of a switch that fails must not keep it.
        const auto [cookie, facebook] =
            loginElsewhere(toJson(Table(kIdentity).set("device_id", "another phone").set("platform", 1)));
        facebookUser = facebook["user_id"].toText();
        HttpRequest report = accountRequest("PUT", "/qv/user/info/test", R"({"coin":900,"money":130})");
        report.headers.back().value = cookie;
        run->http.send(std::move(report), listener);
        frame();
    }

    /// As the loading screen does it; the money would ask for a rating, on a screen that this floor has not.
    void signInOnTheDevice() {
        login();
        save().setIsOpenEvaluate(1);
        answer("getFacebookID", toJson(kIdentity));
    }

    /// A crash, and a start on the same save.
    void restartOnTheDevice() {
        newRun();
        load();
        signInOnTheDevice();
    }

    /// A switch that fails at the step of the row.
    void failToSwitch() {
        run->http.setInterceptor([this, facebookLoggedIn = false,
                                  dataFailed = false](const HttpRequest& request) mutable {
            if (const auto lost = losing.find(request.method + " " + request.path()); lost != losing.end())
                return lost->second;
            // A login after the Facebook one fails as well: the earlier login stays in force without one. A read of
            // its figures by the device's own login, before a report or a request, is answered.
            if (request.path() == kAuth && request.body == deviceLogin) return HttpInterception();
            if (request.path() == kAuth) {
                return std::exchange(facebookLoggedIn, true) ? HttpInterception::refuse() : GetParam().facebookLogin;
            }
            if (request.path() == kData && facebookLoggedIn && !std::exchange(dataFailed, true))
                return GetParam().facebookData;
            return HttpInterception();
        });
        const double money = balance(kMoney);
        const double coins = balance(kCoin);
        ASSERT_TRUE(loginAccountWithFacebook([] { ADD_FAILURE() << "the switch succeeded"; }));
        frame();
        frame();
        // Whatever comes next, the earlier login is whole again, and so are its balances.
        EXPECT_EQ(balance(kMoney), money);
        EXPECT_EQ(balance(kCoin), coins);
        EXPECT_EQ(save().getUserLoginInfo(), deviceLogin);
        EXPECT_EQ(user().getUserTable().user_id, deviceUser);
        EXPECT_EQ(MoneyLedger::getInstance().session().account(), deviceUser);
    }

    /// With nothing interfering from then on.
    void endTheSwitch() {
        frame();
        run->http.setInterceptor({});
        losing.clear();
        EXPECT_EQ(MoneyLedger::getInstance().session().account(), deviceUser);
    }

    WithdrawalOutcome requestLarge() {
        std::optional<WithdrawalOutcome> heard;
        MoneyLedger::getInstance().withdrawals().request({}, "a@example.org",
                                                         [&](WithdrawalOutcome outcome) { heard = outcome; });
        for (int i = 0; i < 10 && !heard; ++i) frame();
        return heard.value_or(WithdrawalOutcome::kNoNetwork);
    }

    void readOrders() {
        MoneyLedger::getInstance().withdrawals().askOrders({});
        frame();
    }

    std::size_t ordersOf(const std::string& userId) const { return sandbox->withdrawals(std::stoll(userId)).size(); }

    const Table kIdentity{{"openid", "fb-robin"}, {"token", "t"}, {"pl_name", "Robin"}, {"country", "US"}};
    std::string deviceLogin;
    std::string deviceUser;
    std::string facebookUser;
    /// Requests by method and path ("PUT /path") that meet these while the switch fails.
    std::map<std::string, HttpInterception> losing;
};

TEST_P(FailedSwitchTest, MoneyMovedAfterItIsBookedUnderTheAccountWhoseSessionSentIt) {
    const std::string invitation = inviteAFriend(deviceUser);

    // A friend's report whose reply is lost, and a $50 request that is accepted.
    failToSwitch();
    losing[std::string("PUT ") + kReport] = HttpInterception::loseReply();
    MoneyLedger::getInstance().invitations().sendClaim(InviteReward::kFriend, {{invitation, kFriendMoney}});
    EXPECT_EQ(requestLarge(), WithdrawalOutcome::kOrdered);
    endTheSwitch();
    EXPECT_EQ(ordersOf(deviceUser), 1u);

    restartOnTheDevice();
    invitations();
    EXPECT_DOUBLE_EQ(balance(kMoney), 70 + kFriendMoney);
    // Once the order is paid, nothing holds the next one back.
    readOrders();
    EXPECT_TRUE(MoneyLedger::getInstance().withdrawals().hasOrderInProcess());
    ASSERT_TRUE(sandbox->markWithdrawalPaid(std::stoll(deviceUser)));
    readOrders();
    EXPECT_FALSE(MoneyLedger::getInstance().withdrawals().hasOrderInProcess());

    // A $50 request whose reply is lost.
    failToSwitch();
    // The request, not the lists before and after it: the one after shows its order.
    losing["PUT " + settings().withdrawalUrl] = HttpInterception::loseReply();
    EXPECT_EQ(requestLarge(), WithdrawalOutcome::kOrdered);
    endTheSwitch();

    restartOnTheDevice();
    frame(kDoubtSeconds);
    readOrders();
    EXPECT_DOUBLE_EQ(balance(kMoney), 20 + kFriendMoney);
    EXPECT_FALSE(MoneyLedger::getInstance().withdrawals().hasUnknownRequest());
    EXPECT_EQ(ordersOf(deviceUser), 2u);

    // The Facebook account sent nothing, and its lists find nothing of this device's in process.
    ASSERT_TRUE(loginAccountWithFacebook([] {}));
    frame();
    frame();
    ASSERT_EQ(user().getUserTable().user_id, facebookUser);
    frame(kDoubtSeconds);
    readOrders();
    EXPECT_FALSE(MoneyLedger::getInstance().withdrawals().hasOrderInProcess());
    EXPECT_FALSE(MoneyLedger::getInstance().withdrawals().hasUnknownRequest());
    EXPECT_EQ(ordersOf(facebookUser), 0u);
}

INSTANTIATE_TEST_SUITE_P(Steps, FailedSwitchTest, testing::ValuesIn(kFailedSteps),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm
