#include <fmt/format.h>

#include "base/Json.h"
#include "engine/scene/Director.h"
#include "player/finance/FinanceManager.h"
#include "player/money/MoneyClock.h"
#include "player/net/AccountRequests.h"
#include "player/save/SaveManager.h"
#include "player/user/UserManager.h"
#include "screens/cashout/WithdrawalTest.h"

namespace qm {
namespace {

constexpr char kAuth[] = "/qv/auth/test";
constexpr char kBalances[] = "/qv/user/info/test";
constexpr char kPanel[] = "PersonalCenter";
/// Of the backend, late: so long after the report arrived, it applies it.
constexpr double kLateApplySeconds = 30;

/// A session of another device.
struct Session {
    std::string cookie;
    Value user;
};

/// The player withdraws $50 of $120, and the login's merge must not give them back, under any account.
class BalanceAfterWithdrawalTest : public WithdrawalTest {
protected:
    /// Orders $50 and gets back to the home screen.
    void withdraw() {
        choose("Button_12");
        submit();
        tap("GameWithdrawalWait", "Button_1");
        wait(0.5);
        tap("Withdrawal", "Button_2");
        wait(0.5);
    }

    /// The next balance report meets `interception`; those after it are left alone.
    static void interceptNextReport(HttpInterception interception) {
        HttpClient::getInstance().setInterceptor([interception, isUsed = false](const HttpRequest& request) mutable {
            if (isUsed || request.method != "PUT" || request.path() != kBalances) return HttpInterception();
            isUsed = true;
            return interception;
        });
    }

    /// Earns a cent, as a level would. The report of it times out, and the backend applies it only kLateApplySeconds
    /// after it arrived, over whatever it holds by then.
    void loseReportOfACent() {
        sandbox().setReportApplyDelay(kLateApplySeconds);
        interceptNextReport(HttpInterception::loseReply());
        FinanceManager::getInstance().addValueByFinanceType(kType::kFinance::kMoney, 0.01);
        _fLostReportAt = runSeconds();
        wait(0.1);
        sandbox().setReportApplyDelay(0);
    }

    /// Until that many seconds of this run's game time after the report of the cent was sent.
    void waitAfterTheLostReport(double seconds) { wait(std::max(_fLostReportAt + seconds - runSeconds(), 0.0)); }

    static double runSeconds() { return Director::getInstance().getRunSeconds(); }

    /// Logs in as another device would with that login body, so as to read or change what the backend holds.
    Session loginElsewhere(const std::string& body) {
        const HttpReply reply = exchange(anonymousRequest("POST", kAuth, packageName()), body);
        const std::string cookie = headerValue(reply.headers, "Set-Cookie");
        return {cookie.substr(0, cookie.find(';')), reply.json()["data"]};
    }

    void putMoneyElsewhere(const Session& session, double money) {
        HttpRequest request = anonymousRequest("PUT", kBalances, packageName());
        request.headers.push_back({"cookie", session.cookie});
        const Table balances{{"coin", session.user["coin"]}, {"money", money}};
        EXPECT_TRUE(exchange(std::move(request), toJson(balances)).ok());
    }

    /// The money that the backend holds for the account that the game is signed in to.
    double moneyOnTheBackend() {
        return loginElsewhere(SaveManager::getInstance().getUserLoginInfo()).user["money"].asNumber();
    }

    /// A Facebook account that another device made, with that much money, for signInWithFacebook().
    void makeFacebookAccount(double money) {
        const Session session = loginElsewhere(
            toJson(Table(kFacebookIdentity).set("device_id", "another phone").set("country", "US").set("platform", 1)));
        if (money > 0) putMoneyElsewhere(session, money);
        _strFacebookUser = userIdOf(session.user["user_id"]);
    }

    void signInWithFacebook() {
        setHost({{"getFacebookID", toJson(kFacebookIdentity)}});
        tap("LoginTopEntry", "personBtn");
        wait(0.6);
        tap(kPanel, "personal_face/enterBtn");
        wait(2);
        tap(kPanel, "maskBg");
        wait(0.6);
        EXPECT_EQ(UserManager::getInstance().getUserTable().user_id, _strFacebookUser);
    }

    /// Back to the device's own account.
    void logOut() {
        tap("LoginTopEntry", "personBtn");
        wait(0.6);
        tap(kPanel, "personal_log/enterBtn");
        wait(0.6);
        tap("LogoutDialog", "yesBtn");
        waitFor("LoginTopEntry");
        wait(0.5);
    }

private:
    HttpReply exchange(HttpRequest request, std::string body) {
        request.body = std::move(body);
        HttpReply heard;
        HttpClient::getInstance().send(std::move(request), _tOwner,
                                       [&heard](const HttpReply& reply) { heard = reply; });
        wait(0.1);
        return heard;
    }

    const Table kFacebookIdentity{{"openid", "fb-elsewhere"}, {"token", "t"}, {"pl_name", "Robin"}};

    Owner _tOwner;
    std::string _strFacebookUser;
    double _fLostReportAt = 0;
};

struct BalanceCase {
    const char* name;
    /// A Facebook account that another device made holds this much before the game signs in to it.
    double facebookMoney = 0;
    /// The withdrawal is made signed in to that Facebook account.
    bool withdrawsUnderFacebook = false;
    /// Before the withdrawal, the report of a cent times out; the backend applies it kLateApplySeconds after it
    /// arrived.
    bool losesReportOfACent = false;
    /// What becomes of the report after the withdrawal; by default it is taken.
    std::optional<HttpInterception> reportAfter;
    /// Another device of the same account then leaves this much on the backend; nothing when 0.
    double moneyElsewhere = 0;
    /// Of game time, after the report of the cent was sent, before the run ends.
    double runsOnFor = 0;
    /// The run ends, killed or not, before what follows.
    bool restarts = false;
    /// Of game time, once the game has started again.
    double waitsAfterTheRestart = 0;
    /// Then signs in to the Facebook account, and maybe out again, back to the device's own account.
    bool switchesToFacebook = false;
    bool logsOut = false;
    /// On the device after the last login, and at the next start.
    double money;
};

void PrintTo(const BalanceCase& each, std::ostream* out) { *out << each.name; }

const HttpInterception kLostOnTheWay = HttpInterception::refuse();

const BalanceCase kBalanceCases[] = {
    {.name = "ALateReportIsSentAgainInTheRun",
     .losesReportOfACent = true,
     .runsOnFor = kDoubtSeconds + 5,
     .restarts = true,
     .money = 70.01},
    {.name = "ALateReportLandsAfterTheRestart",
     .losesReportOfACent = true,
     .restarts = true,
     .waitsAfterTheRestart = kLateApplySeconds,
     .money = 70.01},
    {.name = "ALostReportIsNotSentBeforeTheLogin",
     .reportAfter = kLostOnTheWay,
     .moneyElsewhere = 130,
     .restarts = true,
     .money = 80},
    {.name = "AnEmptyOkIsTaken",
     .reportAfter = HttpInterception::actThenAnswer(200, ""),
     .moneyElsewhere = 80,
     .restarts = true,
     .money = 80},
    {.name = "WithdrawnUnderFacebookAndLoggedOut", .withdrawsUnderFacebook = true, .logsOut = true, .money = 70},
    {.name = "UnreportedOnTheDeviceAccountThenFacebookAndBack",
     .reportAfter = kLostOnTheWay,
     .switchesToFacebook = true,
     .logsOut = true,
     .money = 70},
    {.name = "AnotherAccountKeepsWhatItHeldBeforeThisDevice",
     .facebookMoney = 130,
     .reportAfter = kLostOnTheWay,
     .switchesToFacebook = true,
     .money = 130},
};

class BalanceCaseTest : public BalanceAfterWithdrawalTest,
                        public testing::WithParamInterface<std::tuple<BalanceCase, bool>> {
protected:
    const BalanceCase& row() const { return std::get<0>(GetParam()); }
    bool isKilled() const { return std::get<1>(GetParam()); }
};

TEST_P(BalanceCaseTest, WithdrawnDollarsStayGoneAndMoneyEarnedElsewhereArrives) {
    if (row().facebookMoney > 0 || row().withdrawsUnderFacebook || row().switchesToFacebook)
        makeFacebookAccount(row().facebookMoney);
    if (row().withdrawsUnderFacebook) signInWithFacebook();
    if (row().losesReportOfACent) loseReportOfACent();
    if (row().reportAfter) interceptNextReport(*row().reportAfter);
    withdraw();
    HttpClient::getInstance().setInterceptor({});
    if (row().moneyElsewhere > 0)
        putMoneyElsewhere(loginElsewhere(SaveManager::getInstance().getUserLoginInfo()), row().moneyElsewhere);
    if (row().runsOnFor > 0) waitAfterTheLostReport(row().runsOnFor);

    if (row().restarts || isKilled()) {
        isKilled() ? kill() : quit();
        startAtHome();
        wait(0.5);
    }
    if (row().waitsAfterTheRestart > 0) wait(row().waitsAfterTheRestart);
    if (row().switchesToFacebook) signInWithFacebook();
    if (row().logsOut) logOut();
    EXPECT_DOUBLE_EQ(balance("UserMoney"), row().money);

    quit();
    startAtHome();
    EXPECT_DOUBLE_EQ(balance("UserMoney"), row().money) << "at the next start";
}

INSTANTIATE_TEST_SUITE_P(Cases, BalanceCaseTest, testing::Combine(testing::ValuesIn(kBalanceCases), testing::Bool()),
                         [](const auto& info) {
                             return fmt::format("{}{}", std::get<0>(info.param).name,
                                                std::get<1>(info.param) ? "AcrossAKill" : "");
                         });

TEST_F(BalanceAfterWithdrawalTest, TheNewestReportGoesAgainOnceTheMinuteOfALostOneIsOver) {
    loseReportOfACent();
    withdraw();
    EXPECT_DOUBLE_EQ(moneyOnTheBackend(), 70.01);
    waitAfterTheLostReport(kLateApplySeconds);
    EXPECT_DOUBLE_EQ(moneyOnTheBackend(), 120.01);

    waitAfterTheLostReport(kDoubtSeconds - 1);
    EXPECT_DOUBLE_EQ(moneyOnTheBackend(), 120.01);
    waitAfterTheLostReport(kDoubtSeconds + 1);
    EXPECT_DOUBLE_EQ(moneyOnTheBackend(), 70.01);
}

}  // namespace
}  // namespace qm
