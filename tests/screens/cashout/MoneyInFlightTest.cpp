#include "base/Json.h"
#include "base/Log.h"
#include "engine/scene/Director.h"
#include "player/finance/FinanceManager.h"
#include "player/money/MoneyLedger.h"
#include "player/net/AccountRequests.h"
#include "player/save/SaveManager.h"
#include "player/user/Login.h"
#include "player/user/UserManager.h"
#include "screens/cashout/WithdrawalTest.h"
#include "support/Faults.h"

// Money in flight whose replies are late, lost or misleading, in one run and across a kill that delivers nothing
// queued: withdrawals, and the reports of the balance after them, under one account or several. The backend keeps a
// consistent state throughout: it may list an order late, apply a report late, answer with a gateway's error, or lose
// the reply, but what it lists is what it has.

namespace qm {
namespace {

class MoneyInFlightTest;

/// Where a row may be cut by a kill.
enum class Runs { kBoth, kOnlyAcrossAKill };

struct MoneyRow {
    /// For a row played once for each gateway status, with "{}" where the status goes.
    std::string name;
    /// Up to where the game may be killed.
    void (*before)(MoneyInFlightTest&);
    /// After the kill, or straight on.
    void (*after)(MoneyInFlightTest&);
    /// At the end, on the device and at the backend.
    double money;
    std::size_t orders;
    std::size_t requestsSent;
    /// What the $50 item's action says at the end.
    const char* largeItem;
    Runs runs = Runs::kBoth;
    /// What the backend or a gateway before it answers to a request that it stored, for the rows that have one: the row
    /// is played once for each.
    std::vector<int> gatewayStatuses;
    /// The one of them that this run plays.
    int gatewayStatus = 0;
    /// The dollars at the start.
    double startMoney = 120;
    /// The run ends between the two parts, when it is not killed.
    bool restarts = false;
};

void PrintTo(const MoneyRow& row, std::ostream* out) { *out << row.name; }

const HttpInterception kLostOnTheWay{HttpReply{.error = "timed out"}, false};

HttpInterception gatewayReply(int status) { return HttpInterception::actThenAnswer(status, "<html>Gateway"); }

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

/// A player with $120 who withdraws, and what the fixture needs to make the backend late, misleading or busy with
/// another device meanwhile.
class MoneyFixture : public WithdrawalTest {
public:
    // For the rows' steps.
    using WithdrawalTest::balance;
    using WithdrawalTest::choose;
    using WithdrawalTest::hasOpenRequest;
    using WithdrawalTest::interfere;
    using WithdrawalTest::journalOf;
    using WithdrawalTest::orderElsewhere;
    using WithdrawalTest::ordersStored;
    using WithdrawalTest::readOrders;
    using WithdrawalTest::sandbox;
    using WithdrawalTest::stopInterfering;
    using WithdrawalTest::submit;
    using WithdrawalTest::tap;
    using WithdrawalTest::textOf;
    using WithdrawalTest::type;
    using WithdrawalTest::wait;

    void orderLarge() {
        choose("Button_12");
        submit();
    }

    /// Closes whatever the cash-out feature shows, back to the home screen, by the dialogs' own buttons: the back key
    /// closes nothing while a reward box waits beneath.
    void closeAll() {
        const std::pair<const char*, const char*> closers[] = {{"GameWithdrawalWait", "Button_1"},
                                                               {"GameWithdrawal", "Button_2"},
                                                               {"WithdrawalHistory", "Button_2"},
                                                               {"Withdrawal", "Button_2"}};
        for (const auto& [dialog, button] : closers) {
            if (!isOpen(dialog)) continue;
            tap(dialog, button);
            wait(0.5);
        }
    }

    /// What the $50 item's action says on a cash-out screen opened now.
    std::string largeItem() {
        if (!isOpen("Withdrawal")) open("Withdrawal");
        wait(0.5);
        tap("Withdrawal", "Button_12");
        return textOf("Withdrawal", "Text_16");
    }

    /// A request dialog opened some other way than by the screen, which would send a second order if nothing held it.
    void orderAnotherWay() {
        openRequestDialog();
        submit();
        if (isOpen("GameWithdrawal")) {
            back();
            wait(0.5);
        }
    }

    /// The texts of the toasts on screen.
    std::vector<std::string> toastsShown() {
        std::vector<std::string> texts;
        for (const Value& widget : run("tree", {{"screen", "Scene"}})["widgets"].asTable().items()) {
            if (widget["name"] == "errorTip" && widget["visible"].asBool()) texts.push_back(widget["text"].asText());
        }
        return texts;
    }

    void signIn(const std::string& login) {
        SaveManager::getInstance().saveUserLoginInfo(login);
        logIn([](bool) {});
        wait(1);
    }

    /// Orders $50 with no list to tell what became of it, then signs in to another account.
    void orderUnknownAndSwitchAccounts(const HttpInterception& put) {
        interfere("PUT", put);
        interfereAfterTheRequest(HttpInterception::refuse());
        orderLarge();
        closeAll();
        stopInterfering();
        firstLogin = SaveManager::getInstance().getUserLoginInfo();
        signIn(toJson(Table{{"openid", "other"}, {"device_id", "other"}, {"country", "US"}, {"platform", 0}}));
    }

    std::string firstLogin;

    /// The next balance report meets `interception`; those after it are left alone.
    /// The next report; with `afterARequest`, the first once a withdrawal request has gone out, not the one made as the
    /// request brings the balance in step before it leaves.
    static void interceptNextReport(HttpInterception interception, bool afterARequest = false) {
        HttpClient::getInstance().setInterceptor(
            [interception, afterARequest, isUsed = false, hasOrdered = false](const HttpRequest& request) mutable {
                if (request.method == "PUT" && request.path().starts_with("/qv/withdraw")) hasOrdered = true;
                if (isUsed || request.method != "PUT" || request.path() != kBalances) return HttpInterception();
                if (afterARequest && !hasOrdered) return HttpInterception();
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

    /// Withdraws $50 while the report of the balance after it meets `report`; then another device of the same account
    /// leaves `elsewhere` dollars on the backend, unless that is 0.
    void withdrawAndMeanwhile(HttpInterception report, double elsewhere) {
        interceptNextReport(std::move(report), /*afterARequest=*/true);
        orderLarge();
        closeAll();
        HttpClient::getInstance().setInterceptor({});
        if (elsewhere > 0) putMoneyElsewhere(loginElsewhere(SaveManager::getInstance().getUserLoginInfo()), elsewhere);
    }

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

class MoneyInFlightTest : public MoneyFixture, public testing::WithParamInterface<std::tuple<MoneyRow, bool>> {
public:
    const MoneyRow& row() const { return std::get<0>(GetParam()); }
    bool isKilled() const { return std::get<1>(GetParam()); }
};

void orderAnsweredWithAnError(MoneyInFlightTest& test) {
    test.sandbox().setOrderStoringDelay(10);
    test.interfere("PUT", gatewayReply(test.row().gatewayStatus));
    test.orderLarge();
    EXPECT_EQ(test.largeItem(), "CHECK");
    test.closeAll();
}

void takeLateListedOrder(MoneyInFlightTest& test) {
    test.wait(11);
    test.readOrders();
}

void orderStoredAfterTheMinute(MoneyInFlightTest& test) {
    FinanceManager::getInstance().setValueByFinanceType(kType::kFinance::kMoney, test.row().startMoney);
    MoneyLedger::getInstance().balances().synData();
    test.sandbox().setOrderStoringDelay(75);
    test.interfere("PUT", HttpInterception::loseReply());
    test.orderLarge();
    test.closeAll();
    test.wait(61);
    test.readOrders();
    EXPECT_EQ(test.balance("UserMoney"), test.row().startMoney);
}

/// Judged failed, so the player may ask again; the late order is still taken once it is listed.
void orderAgainAndListBoth(MoneyInFlightTest& test) {
    test.stopInterfering();
    test.orderLarge();
    test.closeAll();
    test.wait(80);
    test.readOrders();
}

/// From `money` dollars, reported to the backend.
void startWith(MoneyInFlightTest& test, double money) {
    FinanceManager::getInstance().setValueByFinanceType(kType::kFinance::kMoney, money);
    MoneyLedger::getInstance().balances().synData();
    test.wait(0.5);
}

/// A reply that tells nothing holds every further request until a list asked a minute after the sending decides.
void orderUnknown(MoneyInFlightTest& test, const HttpInterception& reply) {
    test.interfere("PUT", reply);
    test.orderLarge();
    EXPECT_EQ(test.largeItem(), "CHECK");
    test.closeAll();
    test.orderAnotherWay();
    test.closeAll();
}

const MoneyRow kMoneyRows[] = {
    {.name = "AnAcceptedOrderListedLateIsNeverTakenAgain",
     .before =
         [](MoneyInFlightTest& test) {
             test.sandbox().setOrderStoringDelay(20);
             test.orderLarge();
             EXPECT_EQ(test.balance("UserMoney"), 70);
             test.closeAll();
         },
     .after =
         [](MoneyInFlightTest& test) {
             // The list does not show it yet, and that never makes it what the next request is compared against.
             test.readOrders();
             EXPECT_EQ(test.largeItem(), "CHECK");
             test.interfere("PUT", HttpInterception::refuse());
             test.orderAnotherWay();
             test.stopInterfering();
             test.wait(21);
             test.readOrders();
         },
     .money = 70,
     .orders = 1,
     .requestsSent = 1,
     .largeItem = "CHECK"},
    {.name = "AStoredOrderAnswered{}AndListedLateIsTaken",
     .before = orderAnsweredWithAnError,
     .after = takeLateListedOrder,
     .money = 70,
     .orders = 1,
     .requestsSent = 1,
     .largeItem = "CHECK",
     .gatewayStatuses = {500, 502, 503, 504}},
    // A 200 whose code is not 200 tells nothing: from $60 a second order would be $40 too much.
    {.name = "AStoredOrderAnsweredWithCode0AndListedLateIsTheOnlyOne",
     .before =
         [](MoneyInFlightTest& test) {
             startWith(test, 60);
             test.sandbox().setOrderStoringDelay(8);
             orderUnknown(test, HttpInterception::actThenAnswer(200, R"({"code":0})"));
         },
     .after = takeLateListedOrder,
     .money = 10,
     .orders = 1,
     .requestsSent = 1,
     .largeItem = "CHECK"},
    {.name = "AnUnstoredOrderAnsweredWithAnotherCodeFailsAfterTheMinute",
     .before = [](MoneyInFlightTest& test) { orderUnknown(test, HttpInterception::answer(200, R"({"code":500})")); },
     .after =
         [](MoneyInFlightTest& test) {
             test.stopInterfering();
             test.wait(kDoubtSeconds);
             test.readOrders();
             EXPECT_EQ(test.largeItem(), "Cash out");
             test.closeAll();
             test.orderLarge();
             test.closeAll();
         },
     .money = 70,
     .orders = 1,
     .requestsSent = 2,
     .largeItem = "CHECK"},
    {.name = "AnOrderStoredAfterTheMinuteIsTakenLateAndTheNextIsTakenToo",
     .before = orderStoredAfterTheMinute,
     .after = orderAgainAndListBoth,
     .money = 20,
     .orders = 2,
     .requestsSent = 2,
     .largeItem = "CHECK"},
    {.name = "ALateOrderBeyondTheBalanceTakesWhatIsLeft",
     .before = orderStoredAfterTheMinute,
     .after = orderAgainAndListBoth,
     .money = 0,
     .orders = 2,
     .requestsSent = 2,
     .largeItem = "CHECK",
     .startMoney = 60},
    {.name = "AKillRightAfterTheTapSendsNothingAndLosesNoRecord",
     .before =
         [](MoneyInFlightTest& test) {
             test.choose("Button_12");
             test.type("TextField_2", "a@example.org");
             test.type("TextField_2_0", "a@example.org");
             test.tap("GameWithdrawal", "Button_1");
         },
     .after =
         [](MoneyInFlightTest& test) {
             // The record was committed, so the request counts as unknown until the minute is over.
             EXPECT_TRUE(test.hasOpenRequest());
             EXPECT_EQ(test.largeItem(), "CHECK");
             test.wait(kDoubtSeconds);
             test.readOrders();
             test.closeAll();
         },
     .money = 120,
     .orders = 0,
     .requestsSent = 0,
     .largeItem = "Cash out",
     .runs = Runs::kOnlyAcrossAKill},
    {.name = "TwoAccountsEachTakeTheirOwnOrder",
     .before =
         [](MoneyInFlightTest& test) {
             test.orderUnknownAndSwitchAccounts(HttpInterception::loseReply());
             // The screen shows the balance that its items are judged by: less what the first account's request holds.
             EXPECT_EQ(test.largeItem(), "Cash out");
             EXPECT_EQ(test.textOf("Withdrawal", "balance"), "$ 70.00");
             test.closeAll();
             test.orderLarge();
             test.closeAll();
             EXPECT_EQ(test.balance("UserMoney"), 70);
             EXPECT_EQ(test.ordersStored(1), 1u);
         },
     .after =
         [](MoneyInFlightTest& test) {
             test.signIn(test.firstLogin);
             test.readOrders();
         },
     .money = 20,
     .orders = 1,
     .requestsSent = 2,
     .largeItem = "CHECK"},
    {.name = "AnotherAccountsOrderNeverSettlesARequest",
     .before =
         [](MoneyInFlightTest& test) {
             test.orderUnknownAndSwitchAccounts(kLostOnTheWay);
             test.orderElsewhere(kLargeNote, 50);
             test.readOrders();
             EXPECT_EQ(test.balance("UserMoney"), 120);
             EXPECT_EQ(test.ordersStored(1), 1u);
         },
     .after =
         [](MoneyInFlightTest& test) {
             test.signIn(test.firstLogin);
             test.wait(kDoubtSeconds);
             test.readOrders();
         },
     .money = 120,
     .orders = 0,
     .requestsSent = 1,
     .largeItem = "Cash out"},
    {.name = "AListWithoutOrdersLetsTheRequestGo",
     .before =
         [](MoneyInFlightTest& test) {
             test.interfere("POST", HttpInterception::answer(200, R"({"code": 200})"));
             test.orderLarge();
             EXPECT_THAT(test.journalOf("toast", "text"), testing::ElementsAre());
             test.closeAll();
         },
     .after = [](MoneyInFlightTest& test) { test.readOrders(); },
     .money = 70,
     .orders = 1,
     .requestsSent = 1,
     .largeItem = "CHECK"},
    {.name = "AListAskedBeforeTheSendingTakesNoOrderForIt",
     .before =
         [](MoneyInFlightTest& test) {
             test.choose("Button_12");
             // Another device orders the same, and a list that shows it is asked for just before the request would go
             // out: the list asked after the submit shows it in process too, so none goes.
             test.orderElsewhere(kLargeNote, 50);
             test.interfere("POST", HttpInterception::delay(3));
             MoneyLedger::getInstance().withdrawals().askOrders({});
             test.interfere("PUT", kLostOnTheWay);
             test.submit();
             test.wait(3);
             test.closeAll();
         },
     .after =
         [](MoneyInFlightTest& test) {
             test.stopInterfering();
             test.wait(kDoubtSeconds);
             test.readOrders();
             EXPECT_TRUE(test.sandbox().markWithdrawalPaid(test.sandbox().userIds().front()));
             test.readOrders();
         },
     .money = 120,
     .orders = 1,
     .requestsSent = 0,
     .largeItem = "Cash out"},
    {.name = "AListAskedEarlierNeverHidesAnOrderThatALaterOneShows",
     .before =
         [](MoneyInFlightTest& test) {
             test.interfere("POST", HttpInterception::delay(3));
             MoneyLedger::getInstance().withdrawals().askOrders({});
             test.stopInterfering();
             test.orderElsewhere(kLargeNote, 50);
             EXPECT_EQ(test.largeItem(), "CHECK");
             test.wait(3);
             EXPECT_EQ(test.textOf("Withdrawal", "Text_16"), "CHECK");
             test.closeAll();
         },
     .after = [](MoneyInFlightTest&) {},
     .money = 120,
     .orders = 1,
     .requestsSent = 0,
     .largeItem = "CHECK"},
    // The balance after a withdrawal: the dollars withdrawn stay withdrawn under every account, while money earned on
    // another device still arrives.
    {.name = "ALateReportIsSentAgainInTheRun",
     .before =
         [](MoneyInFlightTest& test) {
             test.loseReportOfACent();
             test.orderLarge();
             test.closeAll();
             test.waitAfterTheLostReport(kDoubtSeconds + 5);
         },
     .after = [](MoneyInFlightTest&) {},
     .money = 70.01,
     .orders = 1,
     .requestsSent = 1,
     .largeItem = "CHECK",
     .restarts = true},
    {.name = "ALateReportLandsAfterTheRestart",
     .before =
         [](MoneyInFlightTest& test) {
             test.loseReportOfACent();
             test.orderLarge();
             test.closeAll();
         },
     .after = [](MoneyInFlightTest& test) { test.wait(kLateApplySeconds); },
     .money = 70.01,
     .orders = 1,
     .requestsSent = 1,
     .largeItem = "CHECK",
     .restarts = true},
    {.name = "ALostReportIsNotSentBeforeTheLoginThatBringsMoneyEarnedElsewhere",
     .before = [](MoneyInFlightTest& test) { test.withdrawAndMeanwhile(HttpInterception::refuse(), 130); },
     .after = [](MoneyInFlightTest&) {},
     .money = 80,
     .orders = 1,
     .requestsSent = 1,
     .largeItem = "CHECK",
     .restarts = true},
    {.name = "AnEmptyOkToAReportIsTaken",
     .before = [](MoneyInFlightTest& test) { test.withdrawAndMeanwhile(HttpInterception::actThenAnswer(200, ""), 80); },
     .after = [](MoneyInFlightTest&) {},
     .money = 80,
     .orders = 1,
     .requestsSent = 1,
     .largeItem = "CHECK",
     .restarts = true},
    {.name = "WithdrawnUnderFacebookAndLoggedOut",
     .before =
         [](MoneyInFlightTest& test) {
             test.makeFacebookAccount(0);
             test.signInWithFacebook();
             test.orderLarge();
             test.closeAll();
         },
     .after = [](MoneyInFlightTest& test) { test.logOut(); },
     .money = 70,
     .orders = 0,
     .requestsSent = 1,
     .largeItem = "Cash out"},
    {.name = "UnreportedOnTheDeviceAccountThenFacebookAndBack",
     .before =
         [](MoneyInFlightTest& test) {
             test.makeFacebookAccount(0);
             test.withdrawAndMeanwhile(HttpInterception::refuse(), 0);
         },
     .after =
         [](MoneyInFlightTest& test) {
             test.signInWithFacebook();
             test.logOut();
         },
     .money = 70,
     .orders = 1,
     .requestsSent = 1,
     .largeItem = "CHECK"},
    {.name = "AnotherAccountKeepsWhatItHeldBeforeThisDevice",
     .before =
         [](MoneyInFlightTest& test) {
             test.makeFacebookAccount(130);
             test.withdrawAndMeanwhile(HttpInterception::refuse(), 0);
         },
     .after = [](MoneyInFlightTest& test) { test.signInWithFacebook(); },
     .money = 130,
     .orders = 1,
     .requestsSent = 1,
     .largeItem = "Cash out"},
    {.name = "TheOpenScreenShowsTheOutcomeWhenTheMinuteEnds",
     .before =
         [](MoneyInFlightTest& test) {
             test.interfere("PUT", kLostOnTheWay);
             test.orderLarge();
             test.closeAll();
         },
     .after =
         [](MoneyInFlightTest& test) {
             test.stopInterfering();
             EXPECT_EQ(test.largeItem(), "CHECK");
             // Nobody reopens the screen: it asks again by itself once the minute is over.
             test.wait(kDoubtSeconds);
             EXPECT_EQ(test.textOf("Withdrawal", "Text_16"), "Cash out");
         },
     .money = 120,
     .orders = 0,
     .requestsSent = 1,
     .largeItem = "Cash out"},
};

TEST_P(MoneyInFlightTest, NoOrderIsTakenTwiceOrNever) {
    clearJournal();
    row().before(*this);
    // The journal of a killed game is gone with it. Orders from another device name another address.
    const auto ordersOfThisDevice = [this] {
        return std::ranges::count(ordersSent(), Value("a@example.org"),
                                  [](const Value& body) { return body["account"]; });
    };
    const std::size_t sentBefore = ordersOfThisDevice();
    if (isKilled() || row().restarts) {
        restart(isKilled());
        clearJournal();
    }
    row().after(*this);
    const std::size_t requestsSent = ordersOfThisDevice() + (isKilled() || row().restarts ? sentBefore : 0);
    EXPECT_DOUBLE_EQ(balance("UserMoney"), row().money);
    EXPECT_EQ(ordersStored(), row().orders);
    EXPECT_EQ(requestsSent, row().requestsSent);
    EXPECT_FALSE(hasOpenRequest());
    closeAll();

    // Nothing takes it again after a further restart, and the screen agrees.
    restart();
    readOrders();
    EXPECT_DOUBLE_EQ(balance("UserMoney"), row().money);
    EXPECT_EQ(largeItem(), row().largeItem);
}

/// The row, or one for each of its gateway statuses.
std::vector<MoneyRow> playsOf(const MoneyRow& row) {
    if (row.gatewayStatuses.empty()) return {row};
    std::vector<MoneyRow> plays;
    for (const int status : row.gatewayStatuses) {
        MoneyRow& play = plays.emplace_back(row);
        play.name = fmt::format(fmt::runtime(row.name), status);
        play.gatewayStatus = status;
    }
    return plays;
}

/// Each row in one run and across a kill, where it can be played both ways.
std::vector<std::tuple<MoneyRow, bool>> runsOfEachRow() {
    std::vector<std::tuple<MoneyRow, bool>> runs;
    for (const MoneyRow& row : kMoneyRows) {
        for (const MoneyRow& play : playsOf(row)) {
            if (play.runs == Runs::kBoth) runs.emplace_back(play, false);
            runs.emplace_back(play, true);
        }
    }
    return runs;
}

INSTANTIATE_TEST_SUITE_P(Cases, MoneyInFlightTest, testing::ValuesIn(runsOfEachRow()), [](const auto& info) {
    const MoneyRow& row = std::get<0>(info.param);
    const bool isKilled = std::get<1>(info.param);
    return row.name + (isKilled ? "AcrossAKill" : row.restarts ? "AcrossARestart" : "InOneRun");
});

TEST_F(MoneyFixture, ARequestWhoseRecordCannotBeSavedNeverLeavesAndThePlayerIsToldOnce) {
    using testing::ElementsAre;
    using testing::HasSubstr;
    choose("Button_12");
    clearJournal();
    {
        FullDisk full;
        submit();
    }
    const auto sent = journal("http");
    EXPECT_TRUE(std::ranges::none_of(
        sent, [](const Value& exchange) { return exchange["body"]["account"].isText() && exchange["sent"] != false; }));
    // The request's toast tells of the full storage, and the save's does not show beside it.
    EXPECT_THAT(toastsShown(), ElementsAre(HasSubstr("nothing was sent")));
    EXPECT_THAT(journalOf("toast", "text"), ElementsAre(HasSubstr("nothing was sent")));
    EXPECT_EQ(balance("UserMoney"), 120);
    EXPECT_FALSE(hasOpenRequest());

    // Once the save has failed just before, the request's toast takes the place of the save's.
    wait(4);
    {
        FullDisk full;
        FinanceManager::getInstance().addValueByFinanceType(kType::kFinance::kCoin, 10);
        wait(0.5);
        EXPECT_THAT(toastsShown(), ElementsAre(HasSubstr("cannot be saved")));
        submit("", "");
        EXPECT_THAT(toastsShown(), ElementsAre(HasSubstr("nothing was sent")));
    }

    // The dialog stays, and once the save can be written the request goes.
    submit("", "");
    EXPECT_EQ(balance("UserMoney"), 70);
    EXPECT_EQ(ordersStored(), 1u);
}

TEST_F(MoneyFixture, TheNewestReportGoesAgainOnceTheMinuteOfALostOneIsOver) {
    loseReportOfACent();
    orderLarge();
    closeAll();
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
