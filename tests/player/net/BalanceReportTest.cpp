#include <fmt/format.h>

#include "player/money/FailureRules.h"
#include "player/net/AccountClient.h"
#include "player/net/NetTest.h"
#include "player/user/FacebookAccount.h"

namespace qm {
namespace {

constexpr char kAuth[] = "/qv/auth/test";
constexpr char kBalances[] = "/qv/user/info/test";
constexpr double kStartMoney = 120;
constexpr double kWithdrawn = 50;

/// A player with money on the device and on the backend alike, who withdraws some of it.
class BalanceReportTest : public NetTest {
protected:
    BalanceReportTest() {
        // The money would ask for a rating, on a screen that this floor has not.
        save().setIsOpenEvaluate(1);
        login();
        finance().addValueByFinanceType(kMoney, kStartMoney);
        // The report leaves at the end of the first, and is answered in the second.
        frame();
        frame();
    }

    /// As another device of the same account reports its balances.
    void reportElsewhere(double coins, double money) {
        run->http.send(accountRequest("PUT", kBalances, toJson(Table{{"coin", coins}, {"money", money}})), listener);
    }

    /// As a withdrawal takes its dollars from the balance, while the report of the new balance fails.
    void withdrawUnreported(const HttpInterception& failure) {
        intercept(kBalances, failure);
        finance().subValueByFinanceType(kMoney, kWithdrawn);
        frame();
    }

    void restart(bool crashes) {
        if (!crashes) run->player->shutdown();
        startOn(Platform::kAndroid);
    }

    /// The money that the backend held when it answered the last login.
    double moneyOnTheBackend() const { return sent("POST", kAuth).back().decodedReply()["data"]["money"].asNumber(); }

    /// Whether a balance report went out before the last login.
    bool reportedBeforeTheLogin() const {
        const auto login = std::ranges::find(exchanges, kAuth, [](const auto& e) { return e.request.path(); });
        return std::any_of(exchanges.begin(), login, [](const auto& e) { return e.request.path() == kBalances; });
    }
};

TEST_F(BalanceReportTest, DollarsTakenByAWithdrawalStayTakenWhenTheReportOfTheBalanceIsLost) {
    const HttpInterception failures[] = {
        HttpInterception::refuse(),
        HttpInterception::answer(500, "Internal Server Error"),
        HttpInterception::answer(200, R"({"code":500})"),
        HttpInterception::answer(401, R"({"code":401})"),
    };
    const double left = kStartMoney - kWithdrawn;
    for (const bool crashes : {false, true}) {
        for (const HttpInterception& failure : failures) {
            SCOPED_TRACE(fmt::format("{}, crash {}", failure.reply->status, crashes));
            withdrawUnreported(failure);
            restart(crashes);
            EXPECT_EQ(balance(kMoney), left);
            // The report of the merged balance fails as well.
            intercept(kBalances, failure);
            login();
            EXPECT_FALSE(reportedBeforeTheLogin());
            EXPECT_EQ(moneyOnTheBackend(), kStartMoney);
            EXPECT_EQ(balance(kMoney), left) << "the merge gave back what a withdrawal took";

            run->http.setInterceptor({});
            restart(crashes);
            login();
            EXPECT_FALSE(reportedBeforeTheLogin());
            EXPECT_EQ(moneyOnTheBackend(), kStartMoney);
            EXPECT_EQ(balance(kMoney), left);

            // The merged balance went after that login.
            restart(crashes);
            login();
            EXPECT_EQ(moneyOnTheBackend(), left);
            EXPECT_EQ(balance(kMoney), left);
            finance().addValueByFinanceType(kMoney, kWithdrawn);
            frame();
        }
    }
}

TEST_F(BalanceReportTest, AReportWaitsForTheMergeOfTheLoginThatItGoesUnder) {
    const auto reportsUntilTheLogin = [this] {
        exchanges.clear();
        finance().addValueByFinanceType(kMoney, 1);
        frame();
        const std::size_t reports = sent("PUT", kBalances).size();
        login();
        return reports;
    };
    restart(true);
    EXPECT_EQ(reportsUntilTheLogin(), 0u) << "at the start";
    logoutAccount();
    EXPECT_EQ(reportsUntilTheLogin(), 0u) << "after a log-out";
    ASSERT_EQ(sent("PUT", kBalances).size(), 1u);
    EXPECT_EQ(sent("PUT", kBalances)[0].reply.status, 200);
    EXPECT_EQ(sent("PUT", kBalances)[0].decodedRequest()["money"], kStartMoney + 2);
}

TEST_F(BalanceReportTest, TheMergeStillBringsWhatAnotherDeviceEarnedWhileDollarsTakenStayTaken) {
    withdrawUnreported(HttpInterception::answer(500));
    // Another device of the same account earned ten dollars and a hundred coins on what the backend holds.
    const double earned = 10;
    const double coins = balance(kCoin) + 100;
    run->http.setInterceptor({});
    reportElsewhere(coins, kStartMoney + earned);
    frame();

    restart(true);
    intercept(kBalances, HttpInterception::answer(500));
    login();
    EXPECT_EQ(moneyOnTheBackend(), kStartMoney + earned);
    EXPECT_EQ(balance(kMoney), kStartMoney - kWithdrawn + earned);
    EXPECT_EQ(balance(kCoin), coins);
}

TEST_F(BalanceReportTest, ALoginReportsOnlyWhatTheBackendLacksOrMayLack) {
    const auto reportsAtTheLogin = [this] {
        exchanges.clear();
        login();
        frame();
        return sent("PUT", kBalances).size();
    };
    restart(true);
    EXPECT_EQ(reportsAtTheLogin(), 0u) << "nothing changed";

    restart(true);
    finance().addValueByFinanceType(kMoney, 1);
    frame();
    EXPECT_EQ(reportsAtTheLogin(), 1u) << "earned before the login";

    intercept(kBalances, HttpInterception::refuse());
    finance().addValueByFinanceType(kMoney, 1);
    frame();
    restart(true);
    EXPECT_EQ(reportsAtTheLogin(), 1u) << "the report may have been lost";
    EXPECT_EQ(reportsAtTheLogin(), 1u) << "the lost one may still be applied over the one taken";
    for (int second = 0; second <= kDoubtSeconds; ++second) frame(1);
    EXPECT_EQ(reportsAtTheLogin(), 0u) << "one was taken after the minute";

    // Another device of the account withdrew ten dollars, and this one takes its figure.
    const double elsewhere = balance(kMoney) - 10;
    reportElsewhere(balance(kCoin), elsewhere);
    frame();
    restart(true);
    EXPECT_EQ(reportsAtTheLogin(), 0u);
    EXPECT_EQ(balance(kMoney), elsewhere);
}

TEST_F(BalanceReportTest, AReportThatToldNothingGoesOnceMoreAfterItsMinuteThenWaitsForAChangeOrALogin) {
    intercept(kBalances, HttpInterception::answer(401, R"({"code":401})"));
    exchanges.clear();
    const auto reportsAfterMinutes = [this](int minutes) {
        for (int second = 0; second < minutes * kDoubtSeconds + 2; ++second) frame(1);
        return sent("PUT", kBalances).size();
    };
    finance().addValueByFinanceType(kMoney, 1);
    EXPECT_EQ(reportsAfterMinutes(0), 1u);
    EXPECT_EQ(reportsAfterMinutes(1), 2u);
    EXPECT_EQ(reportsAfterMinutes(3), 2u);

    finance().addValueByFinanceType(kMoney, 1);
    EXPECT_EQ(reportsAfterMinutes(3), 4u);
    login();
    EXPECT_EQ(reportsAfterMinutes(3), 6u);
}

TEST_F(BalanceReportTest, ALoginReportsWhenTheDeviceHoldsMoreCoinsEvenWithTheSameMoney) {
    // Nothing is owed or in doubt: only the coins differ from the account's figures.
    finance().setValueByFinanceType(kCoin, balance(kCoin) + 300);
    frame();
    restart(/*crashes=*/true);
    exchanges.clear();
    login();
    frame();
    ASSERT_FALSE(sent("PUT", kBalances).empty());
    EXPECT_EQ(sent("PUT", kBalances).back().decodedRequest()["coin"], balance(kCoin));
}

TEST_F(BalanceReportTest, AReportThatNobodyAskedForTellsNothingWithoutANetwork) {
    answer("getNetWorkTypeContent", static_cast<int>(kType::kNetWorkType::noNet));
    toasts.clear();
    finance().addValueByFinanceType(kCoin, 10);
    frame();
    frame();
    EXPECT_THAT(toasts, testing::IsEmpty());
}

}  // namespace
}  // namespace qm
