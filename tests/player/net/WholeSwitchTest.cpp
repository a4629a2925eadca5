#include "base/Json.h"
#include "base/TableText.h"
#include "data/Settings.h"
#include "player/money/FailureRules.h"
#include "player/money/MoneyLedger.h"
#include "player/net/AccountRequests.h"
#include "player/net/NetTest.h"
#include "player/user/FacebookAccount.h"

// A switch to a Facebook account applies whole or not at all: whatever step fails, the device is as it was, and what
// was under way when it began stays with the account that it went out under. So nothing is paid twice and nothing is
// lost, whether the switch reaches another account or the device's own.

namespace qm {
namespace {

constexpr char kAuth[] = "/qv/auth/test";
constexpr char kData[] = "/qv/client/data/test";
constexpr char kBalances[] = "/qv/user/info/test";
constexpr char kProgress[] = "/qv/inviter/reward2/extra/test";

/// How the switch ends: what its Facebook login and that account's user game data meet. The default leaves a step
/// alone; a switch whose steps are all left alone is whole.
struct SwitchEnd {
    const char* name;
    HttpInterception facebookLogin;
    HttpInterception facebookData;
    /// A step that meets another form of a good reply.
    bool isWholeAnyway = false;

    bool isWhole() const { return isWholeAnyway || (!facebookLogin.reply && !facebookData.reply); }
};

const SwitchEnd kEnds[] = {
    {"TheLoginFails", HttpInterception::refuse()},
    {"TheLoginIsMadeButItsReplyLost", HttpInterception::loseReply()},
    {"TheLoginBringsNoUser", HttpInterception::answer(200, R"({"code":200})")},
    {"TheUserGameDataFails", {}, HttpInterception::answer(500)},
    {"TheUserGameDataIsLost", {}, HttpInterception::loseReply()},
    {"ItIsWhole"},
    // A new account's record, as many backends write it.
    {"ItIsWholeWithARecordWrittenAsAnEmptyList", {}, HttpInterception::answer(200, R"({"code":200,"data":[]})"), true},
};

enum class Target { kAnotherAccount, kTheSameAccount };

using Param = std::tuple<SwitchEnd, Target>;

void PrintTo(const SwitchEnd& end, std::ostream* out) { *out << end.name; }

class WholeSwitchTest : public NetTest, public testing::WithParamInterface<Param> {
protected:
    WholeSwitchTest() {
        signInOnTheDevice();
        deviceUser = user().getUserTable().user_id;
        deviceCookie = save().getUserCookie();
        deviceLogin = save().getUserLoginInfo();
        finance().setValueByFinanceType(kMoney, 120);
        finance().setValueByFinanceType(kCoin, 500);
        MoneyLedger::getInstance().balances().synData();
        settle();
        if (target() == Target::kAnotherAccount) {
            // Another phone's account, with more of both: a switch that fails must leave it alone.
            const auto [cookie, facebook] = loginElsewhere(toJson(Table(kIdentity).set("device_id", "another phone")));
            facebookUser = facebook["user_id"].toText();
            reportElsewhere(cookie, 900, 300);
        } else {
            // The backend joins a new Facebook identity to the device's own account.
            facebookUser = deviceUser;
        }
    }

    const SwitchEnd& end() const { return std::get<0>(GetParam()); }
    Target target() const { return std::get<1>(GetParam()); }
    /// The switch is whole and reaches another account: the device's balances stand for that one's from then on.
    bool endsElsewhere() const { return end().isWhole() && target() == Target::kAnotherAccount; }

    /// As the loading screen does it; the money would ask for a rating, on a screen that this floor has not.
    void signInOnTheDevice() {
        login();
        save().setIsOpenEvaluate(1);
        answer("getFacebookID", toJson(kIdentity));
    }

    /// Starts the switch, its steps meeting what the row says, each delayed by `stepSeconds` of frames.
    void startTheSwitch(double stepSeconds = 0) {
        run->http.setInterceptor([this, stepSeconds](const HttpRequest& request) {
            HttpInterception interception;
            if (const auto slowed = slow.find(request.path()); slowed != slow.end()) interception = slowed->second;
            // The Facebook login, and the user game data under any session but the device's.
            const std::string session = headerValue(request.headers, "Set-Cookie");
            const bool isFacebookLogin = request.path() == kAuth && request.body.find("fb-robin") != std::string::npos;
            const bool isItsData = request.path() == kData && session != deviceCookie;
            if (isFacebookLogin || isItsData) {
                interception = isFacebookLogin ? end().facebookLogin : end().facebookData;
                interception.delaySeconds = stepSeconds;
            }
            return interception;
        });
        ASSERT_TRUE(loginAccountWithFacebook([] {}));
    }

    /// Lets every reply come, and then nothing interferes.
    void settle() {
        for (int i = 0; i < 8; ++i) frame(1);
        run->http.setInterceptor({});
        slow.clear();
        frame();
    }

    /// A crash, and a start on the same save with the login that it holds.
    void restart() {
        newRun();
        load();
        signInOnTheDevice();
    }

    void sendElsewhere(const std::string& cookie, const char* method, const std::string& path, const Table& body) {
        HttpRequest request = accountRequest(method, path, toJson(body));
        request.headers.back().value = cookie;
        run->http.send(std::move(request), listener);
        frame();
    }
    void reportElsewhere(const std::string& cookie, double coins, double money) {
        sendElsewhere(cookie, "PUT", kBalances, {{"coin", coins}, {"money", money}});
    }
    /// The device's own account, from another phone of the same device id.
    std::string cookieOfAnotherPhone() { return loginElsewhere(save().getUserLoginInfo()).first; }

    void requestLarge(double replySeconds) {
        // The request, not the list asked before it.
        slow[settings().withdrawalUrl] = HttpInterception::delay(replySeconds);
        run->http.setInterceptor([this](const HttpRequest& request) {
            const auto slowed = slow.find(request.path());
            return slowed == slow.end() || request.method != "PUT" ? HttpInterception() : slowed->second;
        });
        MoneyLedger::getInstance().withdrawals().request({}, "a@example.org", [](WithdrawalOutcome) {});
        // The list comes, the request's record is committed at the end of that frame, and it leaves with the next.
        frame();
        frame();
    }

    /// A $50 request of the device's account whose reply comes after `replySeconds`, and a switch at once, each of
    /// whose steps takes `stepSeconds`.
    void withdrawAcrossTheSwitch(double replySeconds, double stepSeconds) {
        requestLarge(replySeconds);
        startTheSwitch(stepSeconds);
        settle();

        EXPECT_EQ(ordersOf(deviceUser), 1u);
        if (target() == Target::kAnotherAccount) {
            EXPECT_EQ(ordersOf(facebookUser), 0u);
            EXPECT_EQ(moneyOf(facebookUser), 300) << "the other account paid nothing";
            // Once the switch is whole, the device's account hears of its order at its own next login.
            EXPECT_EQ(moneyOf(deviceUser), endsElsewhere() ? 120 : 70);
        } else {
            EXPECT_EQ(moneyOf(deviceUser), 70);
        }
        EXPECT_EQ(balance(kMoney), endsElsewhere() ? 300 : 70);
        EXPECT_EQ(MoneyLedger::getInstance().session().account(), end().isWhole() ? facebookUser : deviceUser);
    }

    /// A $2 extra claim of the device's account whose reply, an acceptance, comes after `replySeconds`, and a switch at
    /// once, each of whose steps takes `stepSeconds`.
    void claimAcrossTheSwitch(double replySeconds, double stepSeconds) {
        constexpr double kExtraMoney = 2;
        const std::string invitation = inviteAFriend(deviceUser);
        const std::string friendCookie = loginElsewhere(R"({"openid":"friend","platform":0})").first;
        sendElsewhere(friendCookie, "POST", kProgress, {{"progress", 30}, {"max", 30}});
        slow["/qv/inviter/reward2/money/test"] = HttpInterception::delay(replySeconds);
        run->http.setInterceptor([this](const HttpRequest& request) {
            const auto slowed = slow.find(request.path());
            return slowed == slow.end() ? HttpInterception() : slowed->second;
        });
        MoneyLedger::getInstance().invitations().putRewardExtraV2(
            Table{{"id", invitation}, {"reward_money", kExtraMoney}});
        frame();
        startTheSwitch(stepSeconds);
        settle();

        if (!endsElsewhere()) {
            EXPECT_EQ(balance(kMoney), 120 + kExtraMoney);
            EXPECT_EQ(moneyOf(deviceUser), 120 + kExtraMoney);
            return;
        }
        EXPECT_EQ(balance(kMoney), 300) << "the account that holds the session claimed nothing";
        EXPECT_EQ(moneyOf(facebookUser), 300);
        // The device's account lacks them until its next merge counts them over its figure.
        const Value book = transformStrToTable(getStr("balanceBook", "")).value_or(Table());
        double earned = 0;
        for (const Value& account : book["accounts"].asTable().items()) {
            if (account["user"].toText() == deviceUser) earned = account["earned"].asNumber();
        }
        EXPECT_EQ(earned, kExtraMoney);
    }

    double moneyOf(const std::string& userId) const {
        return sandbox->balances(std::stoll(userId))["money"].asNumber();
    }
    double coinsOf(const std::string& userId) const { return sandbox->balances(std::stoll(userId))["coin"].asNumber(); }
    std::size_t ordersOf(const std::string& userId) const { return sandbox->withdrawals(std::stoll(userId)).size(); }

    const Table kIdentity{
        {"openid", "fb-robin"}, {"token", "t"}, {"pl_name", "Robin"}, {"country", "US"}, {"platform", 1}};
    std::string deviceUser;
    std::string deviceCookie;
    std::string deviceLogin;
    std::string facebookUser;
    /// Requests by path that meet these.
    std::map<std::string, HttpInterception> slow;
};

TEST_P(WholeSwitchTest, AReportUnderWayWhenItBeginsCarriesOnlyTheFiguresOfItsOwnAccount) {
    slow[kBalances] = HttpInterception::delay(3);
    run->http.setInterceptor([this](const HttpRequest& request) {
        return request.path() == kBalances ? slow[kBalances] : HttpInterception();
    });
    // The offer wall pays 50 coins, and their report is slow to be answered.
    finance().addValueByFinanceType(kCoin, 50);
    frame();
    startTheSwitch();
    settle();

    EXPECT_EQ(moneyOf(deviceUser), 120);
    EXPECT_EQ(coinsOf(deviceUser), 550);
    if (target() == Target::kAnotherAccount) {
        EXPECT_EQ(moneyOf(facebookUser), 300);
        EXPECT_EQ(coinsOf(facebookUser), 900);
    }
    EXPECT_EQ(balance(kMoney), endsElsewhere() ? 300 : 120);
    EXPECT_EQ(balance(kCoin), endsElsewhere() ? 900 : 550);
    EXPECT_EQ(MoneyLedger::getInstance().session().account(), end().isWhole() ? facebookUser : deviceUser);
}

TEST_P(WholeSwitchTest, AWithdrawalAcceptedWhileTheSwitchIsUnderWayIsBookedUnderTheAccountThatAskedForIt) {
    withdrawAcrossTheSwitch(/*replySeconds=*/1, /*stepSeconds=*/2);
}

TEST_P(WholeSwitchTest, AWithdrawalAcceptedAfterTheSwitchEndedIsBookedUnderTheAccountThatAskedForIt) {
    withdrawAcrossTheSwitch(/*replySeconds=*/3, /*stepSeconds=*/0);
}

TEST_P(WholeSwitchTest, ARequestWhoseMinuteEndedDuringTheSwitchIsSettledOnceItEnds) {
    MoneyLedger::getInstance().withdrawals().askOrders({});
    frame();
    // Its order is listed only once its minute is over, and its reply is lost.
    sandbox->setOrderStoringDelay(kDoubtSeconds + 2);
    run->http.setInterceptor([](const HttpRequest& request) {
        const bool isTheRequest = request.method == "PUT" && request.path() == settings().withdrawalUrl;
        return isTheRequest ? HttpInterception::loseReply() : HttpInterception();
    });
    MoneyLedger::getInstance().withdrawals().request({}, "a@example.org", [](WithdrawalOutcome) {});
    frame();
    frame();
    ASSERT_TRUE(MoneyLedger::getInstance().withdrawals().hasUnknownRequest());

    // Each of its steps takes longer than the minute of the request.
    startTheSwitch(/*stepSeconds=*/kDoubtSeconds + 5);
    for (int i = 0; i < 3 * kDoubtSeconds; ++i) {
        clock.advance(1);
        frame(1);
    }
    EXPECT_EQ(ordersOf(deviceUser), 1u);
    EXPECT_EQ(balance(kMoney), endsElsewhere() ? 300 : 70);
    // Another account's request waits for that account's lists.
    EXPECT_EQ(MoneyLedger::getInstance().withdrawals().spendable(kMoney), endsElsewhere() ? 250 : 70);
}

TEST_P(WholeSwitchTest, AClaimWhoseMinuteEndedDuringTheSwitchIsCreditedOnceItEnds) {
    constexpr double kFriendMoney = 1.35;
    const std::string invitation = inviteAFriend(deviceUser);
    intercept("/qv/inviter/reward/money/test", HttpInterception::loseReply());
    MoneyLedger::getInstance().invitations().sendClaim(InviteReward::kFriend, {{invitation, kFriendMoney}});
    frame();
    frame();
    run->http.setInterceptor({});

    startTheSwitch(/*stepSeconds=*/kDoubtSeconds + 5);
    for (int i = 0; i < 3 * kDoubtSeconds; ++i) frame(1);
    EXPECT_DOUBLE_EQ(balance(kMoney), endsElsewhere() ? 300 : 120 + kFriendMoney);
}

TEST_P(WholeSwitchTest, AnotherPhonesChangeOfTheDevicesAccountCountsAtTheNextStart) {
    const struct {
        const char* name;
        bool withdraws;
        double figure;
    } changes[] = {{"it withdrew $50", true, 70}, {"it earned $10", false, 130}};
    for (const auto& change : changes) {
        SCOPED_TRACE(change.name);
        const std::string other = cookieOfAnotherPhone();
        if (change.withdraws) {
            sendElsewhere(other, "PUT", settings().withdrawalUrl,
                          {{"wd_note", kLargeNote}, {"wd_type", 1}, {"account", "b@example.org"}, {"amount", 50}});
        }
        reportElsewhere(other, 500, change.figure);

        startTheSwitch();
        settle();
        restart();
        settle();
        EXPECT_EQ(moneyOf(deviceUser), change.figure);
        EXPECT_EQ(balance(kMoney), endsElsewhere() ? 300 : change.figure) << "nothing withdrawn comes back";
        if (endsElsewhere()) return;
        if (change.withdraws) {
            ASSERT_TRUE(sandbox->markWithdrawalPaid(std::stoll(deviceUser)));
            settle();
        }
    }
}

TEST_P(WholeSwitchTest, AProgressReportMadeBeforeAnyLoginGoesToTheAccountOfTheFirstWholeOne) {
    // A start whose login fails: the game played so far is of no account yet.
    startOn(Platform::kAndroid);
    intercept(kAuth, HttpInterception::refuse());
    logIn();
    frame();
    run->http.setInterceptor({});
    answer("getFacebookID", toJson(kIdentity));
    MoneyLedger::getInstance().invitations().sendShareTaskProgress(Table{{"progress", 3}, {"max", 10}});
    frame();
    exchanges.clear();

    startTheSwitch();
    settle();
    if (!end().isWhole()) {
        EXPECT_TRUE(sent("POST", kProgress).empty()) << "nothing left while no account held the session";
        login();
        settle();
    }
    const auto reports = sent("POST", kProgress);
    ASSERT_EQ(reports.size(), 1u);
    const std::string owner = endsElsewhere() ? facebookUser : deviceUser;
    EXPECT_EQ(MoneyLedger::getInstance().session().account(), owner);
    EXPECT_EQ(headerValue(reports[0].request.headers, "Set-Cookie"), save().getUserCookie());
}

// What comes due while the switch is under way is kept, and done once an account holds the session again: the device's
// own, unless the switch is whole and reaches another account.

TEST_P(WholeSwitchTest, TheReportOwedOnceMoreWhoseMinuteEndsInsideTheSwitchGoesOnceTheDevicesAccountHoldsTheSession) {
    // The offer wall pays 50 coins; their report is answered 502, and not applied.
    slow[kBalances] = HttpInterception::answer(502);
    run->http.setInterceptor([this](const HttpRequest& request) {
        return request.path() == kBalances ? slow[kBalances] : HttpInterception();
    });
    finance().addValueByFinanceType(kCoin, 50);
    frame();
    slow.clear();
    ASSERT_EQ(coinsOf(deviceUser), 500);

    // Each of its steps takes longer than the minute of that report.
    startTheSwitch(/*stepSeconds=*/kDoubtSeconds + 5);
    for (int i = 0; i < 3 * kDoubtSeconds; ++i) frame(1);
    // Another account's report waits for that account's next login.
    EXPECT_EQ(coinsOf(deviceUser), endsElsewhere() ? 500 : 550);
    EXPECT_EQ(balance(kCoin), endsElsewhere() ? 900 : 550);
}

TEST_P(WholeSwitchTest, AnInvitationListAnsweredInsideTheSwitchIsToldOnceTheAccountThatAskedHoldsTheSession) {
    inviteAFriend(deviceUser);
    int told = 0;
    MoneyLedger::getInstance().invitations().listRead.connect(listener, [&](const Value&) { ++told; });
    intercept("/qv/inviter/reward2/test", HttpInterception::delay(1));
    MoneyLedger::getInstance().invitations().shareData({});
    frame();
    startTheSwitch(/*stepSeconds=*/2);
    settle();
    EXPECT_EQ(told, endsElsewhere() ? 0 : 1) << "another account's rows would be judged by its own claims";
}

TEST_P(WholeSwitchTest, AProgressReportMadeInsideTheSwitchGoesOnceTheDevicesAccountHoldsTheSession) {
    startTheSwitch(/*stepSeconds=*/2);
    frame();
    exchanges.clear();
    MoneyLedger::getInstance().invitations().sendShareTaskProgress(Table{{"progress", 3}, {"max", 10}});
    settle();
    // The game played was the device account's; another account's session never carries it.
    EXPECT_EQ(sent("POST", kProgress).size(), endsElsewhere() ? 0u : 1u);
}

TEST_P(WholeSwitchTest, AnExtraClaimAnsweredInsideTheSwitchIsCreditedToTheAccountThatClaimedIt) {
    claimAcrossTheSwitch(/*replySeconds=*/1, /*stepSeconds=*/2);
}

TEST_P(WholeSwitchTest, AnExtraClaimAnsweredAfterTheSwitchEndedIsCreditedToTheAccountThatClaimedIt) {
    claimAcrossTheSwitch(/*replySeconds=*/3, /*stepSeconds=*/0);
}

/// Only a whole switch can end and then be ended by a crash: for the others, the crash comes before the switch could
/// end.
class WholeSwitchCrashTest : public WholeSwitchTest {};

TEST_P(WholeSwitchCrashTest, AClaimCreditedInsideASwitchThatACrashEndsIsBookedAtTheNextLogin) {
    const std::string invitation = inviteAFriend(deviceUser);
    slow["/qv/inviter/reward/money/test"] = HttpInterception::delay(1);
    run->http.setInterceptor([this](const HttpRequest& request) {
        const auto slowed = slow.find(request.path());
        return slowed == slow.end() ? HttpInterception() : slowed->second;
    });
    MoneyLedger::getInstance().invitations().putRewardCompleteV2(Table{{invitation, 1.5}});
    frame();
    startTheSwitch(/*stepSeconds=*/3);
    for (int i = 0; i < 4; ++i) frame(0.5);
    ASSERT_EQ(sent("PUT", "/qv/inviter/reward/money/test").size(), 1u) << "its acceptance came inside the switch";
    ASSERT_EQ(balance(kMoney), 120) << "not booked while no account holds the session";

    restart();
    settle();
    EXPECT_EQ(MoneyLedger::getInstance().session().account(), deviceUser);
    EXPECT_DOUBLE_EQ(balance(kMoney), 121.5);
    EXPECT_DOUBLE_EQ(moneyOf(deviceUser), 121.5);
}

std::string nameOf(const testing::TestParamInfo<Param>& info) {
    return std::string(std::get<0>(info.param).name) +
           (std::get<1>(info.param) == Target::kTheSameAccount ? "ToTheSameAccount" : "ToAnotherAccount");
}

const auto kTargets = testing::Values(Target::kAnotherAccount, Target::kTheSameAccount);

INSTANTIATE_TEST_SUITE_P(Ends, WholeSwitchTest, testing::Combine(testing::ValuesIn(kEnds), kTargets), nameOf);

std::vector<SwitchEnd> wholeEnds() {
    std::vector<SwitchEnd> whole;
    std::ranges::copy_if(kEnds, std::back_inserter(whole), &SwitchEnd::isWhole);
    return whole;
}

INSTANTIATE_TEST_SUITE_P(Ends, WholeSwitchCrashTest, testing::Combine(testing::ValuesIn(wholeEnds()), kTargets),
                         nameOf);

}  // namespace
}  // namespace qm
