#include "base/Json.h"
#include "player/finance/FinanceManager.h"
#include "player/money/MoneyLedger.h"
#include "player/save/SaveManager.h"
#include "screens/cashout/WithdrawalTest.h"

// Withdrawals whose replies are late, lost or misleading, in one run and across a kill that delivers nothing queued.
// The backend keeps a consistent state throughout: it may list an order late, answer with a gateway's error, or lose
// the reply, but what it lists is what it has.

namespace qm {
namespace {

class MoneyInFlightTest;

/// Where a row may be cut by a kill.
enum class Runs { kBoth, kOnlyAcrossAKill };

struct MoneyRow {
    const char* name;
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
    /// What a gateway answers in the backend's place, for the rows that have one.
    int gatewayStatus = 0;
    /// The dollars at the start.
    double startMoney = 120;
};

void PrintTo(const MoneyRow& row, std::ostream* out) { *out << row.name; }

const HttpInterception kLostOnTheWay{HttpReply{.error = "timed out"}, false};

HttpInterception gatewayReply(int status) { return HttpInterception::actThenAnswer(status, "<html>Gateway"); }

class MoneyInFlightTest : public WithdrawalTest, public testing::WithParamInterface<std::tuple<MoneyRow, bool>> {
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

    const MoneyRow& row() const { return std::get<0>(GetParam()); }
    bool isKilled() const { return std::get<1>(GetParam()); }

    void orderLarge() {
        choose("Button_12");
        submit();
    }

    /// Closes whatever the cash-out feature shows, back to the home screen.
    void closeAll() {
        for (const char* dialog : {"GameWithdrawalWait", "GameWithdrawal", "WithdrawalHistory", "Withdrawal"}) {
            if (isOpen(dialog)) {
                back();
                wait(0.5);
            }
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
        open("GameWithdrawal", WithdrawalRequest{}.toArgs());
        submit();
        if (isOpen("GameWithdrawal")) {
            back();
            wait(0.5);
        }
    }

    void signIn(const std::string& login) {
        SaveManager::getInstance().saveUserLoginInfo(login);
        AccountClient::getInstance().login([](bool) {});
        wait(1);
    }

    /// Orders $50 with no list to tell what became of it, then signs in to another account.
    void orderUnknownAndSwitchAccounts(const HttpInterception& put) {
        interfere("PUT", put);
        interfere("POST", HttpInterception::refuse());
        orderLarge();
        closeAll();
        stopInterfering();
        firstLogin = SaveManager::getInstance().getUserLoginInfo();
        signIn(toJson(Table{{"openid", "other"}, {"device_id", "other"}, {"country", "US"}, {"platform", 0}}));
    }

    std::string firstLogin;
};

void orderAnsweredByAGateway(MoneyInFlightTest& test) {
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
    AccountClient::getInstance().synData();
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

const MoneyRow kMoneyRows[] = {
    {"AnAcceptedOrderListedLateIsNeverTakenAgain",
     [](MoneyInFlightTest& test) {
         test.sandbox().setOrderStoringDelay(20);
         test.orderLarge();
         EXPECT_EQ(test.balance("UserMoney"), 70);
         test.closeAll();
     },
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
     70, 1, 1, "CHECK"},
    {"AStoredOrderAnswered502ByAGatewayAndListedLateIsTaken", orderAnsweredByAGateway, takeLateListedOrder, 70, 1, 1,
     "CHECK", Runs::kBoth, 502},
    {"AStoredOrderAnswered503ByAGatewayAndListedLateIsTaken", orderAnsweredByAGateway, takeLateListedOrder, 70, 1, 1,
     "CHECK", Runs::kBoth, 503},
    {"AStoredOrderAnswered504ByAGatewayAndListedLateIsTaken", orderAnsweredByAGateway, takeLateListedOrder, 70, 1, 1,
     "CHECK", Runs::kBoth, 504},
    {"AnOrderStoredAfterTheMinuteIsTakenLateAndTheNextIsTakenToo", orderStoredAfterTheMinute, orderAgainAndListBoth, 20,
     2, 2, "CHECK"},
    {"ALateOrderBeyondTheBalanceTakesWhatIsLeft", orderStoredAfterTheMinute, orderAgainAndListBoth, 0, 2, 2, "CHECK",
     Runs::kBoth, 0, 60},
    {"AKillRightAfterTheTapSendsNothingAndLosesNoRecord",
     [](MoneyInFlightTest& test) {
         test.choose("Button_12");
         test.type("TextField_2", "a@example.org");
         test.type("TextField_2_0", "a@example.org");
         test.tap("GameWithdrawal", "Button_1");
     },
     [](MoneyInFlightTest& test) {
         // The record was committed, so the request counts as unknown until the minute is over.
         EXPECT_TRUE(test.hasOpenRequest());
         EXPECT_EQ(test.largeItem(), "CHECK");
         test.wait(kDoubtSeconds);
         test.readOrders();
         test.closeAll();
     },
     120, 0, 0, "Cash out", Runs::kOnlyAcrossAKill},
    {"TwoAccountsEachTakeTheirOwnOrder",
     [](MoneyInFlightTest& test) {
         test.orderUnknownAndSwitchAccounts(HttpInterception::loseReply());
         // The screen shows the balance that its items are judged by: less what the first account's request holds.
         EXPECT_EQ(test.largeItem(), "Cash out");
         EXPECT_EQ(test.textOf("Withdrawal", "balance"), "$ 70");
         test.closeAll();
         test.orderLarge();
         test.closeAll();
         EXPECT_EQ(test.balance("UserMoney"), 70);
         EXPECT_EQ(test.ordersStored(1), 1u);
     },
     [](MoneyInFlightTest& test) {
         test.signIn(test.firstLogin);
         test.readOrders();
     },
     20, 1, 2, "CHECK"},
    {"AnotherAccountsOrderNeverSettlesARequest",
     [](MoneyInFlightTest& test) {
         test.orderUnknownAndSwitchAccounts(kLostOnTheWay);
         test.orderElsewhere(kLargeNote, 50);
         test.readOrders();
         EXPECT_EQ(test.balance("UserMoney"), 120);
         EXPECT_EQ(test.ordersStored(1), 1u);
     },
     [](MoneyInFlightTest& test) {
         test.signIn(test.firstLogin);
         test.wait(kDoubtSeconds);
         test.readOrders();
     },
     120, 0, 1, "Cash out"},
    {"AListWithoutOrdersLetsTheRequestGo",
     [](MoneyInFlightTest& test) {
         test.interfere("POST", HttpInterception::answer(200, R"({"code": 200})"));
         test.orderLarge();
         EXPECT_THAT(test.journalOf("toast", "text"), testing::ElementsAre());
         test.closeAll();
     },
     [](MoneyInFlightTest& test) { test.readOrders(); }, 70, 1, 1, "CHECK"},
    {"AListAskedBeforeTheSendingTakesNoOrderForIt",
     [](MoneyInFlightTest& test) {
         test.choose("Button_12");
         // Another device orders the same, and a list that shows it is asked for just before the request goes out.
         test.orderElsewhere(kLargeNote, 50);
         test.interfere("POST", HttpInterception::delay(3));
         MoneyLedger::getInstance().withdrawals().askOrders({});
         test.interfere("PUT", kLostOnTheWay);
         test.submit();
         test.wait(3);
         test.closeAll();
     },
     [](MoneyInFlightTest& test) {
         test.stopInterfering();
         test.wait(kDoubtSeconds);
         test.readOrders();
         EXPECT_TRUE(test.sandbox().markWithdrawalPaid(test.sandbox().userIds().front()));
         test.readOrders();
     },
     120, 1, 1, "Cash out"},
    {"AListAskedEarlierNeverHidesAnOrderThatALaterOneShows",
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
     [](MoneyInFlightTest&) {}, 120, 1, 0, "CHECK"},
    {"TheOpenScreenShowsTheOutcomeWhenTheMinuteEnds",
     [](MoneyInFlightTest& test) {
         test.interfere("PUT", kLostOnTheWay);
         test.orderLarge();
         test.closeAll();
     },
     [](MoneyInFlightTest& test) {
         test.stopInterfering();
         EXPECT_EQ(test.largeItem(), "CHECK");
         // Nobody reopens the screen: it asks again by itself once the minute is over.
         test.wait(kDoubtSeconds);
         EXPECT_EQ(test.textOf("Withdrawal", "Text_16"), "Cash out");
     },
     120, 0, 1, "Cash out"},
};

TEST_P(MoneyInFlightTest, NoOrderIsTakenTwiceOrNever) {
    if (row().runs == Runs::kOnlyAcrossAKill && !isKilled()) GTEST_SKIP() << "it needs a kill";
    clearJournal();
    row().before(*this);
    // The journal of a killed game is gone with it. Orders from another device name another address.
    const auto ordersOfThisDevice = [this] {
        return std::ranges::count(ordersSent(), Value("a@example.org"),
                                  [](const Value& body) { return body["account"]; });
    };
    const std::size_t sentBefore = ordersOfThisDevice();
    if (isKilled()) {
        restart(true);
        clearJournal();
    }
    row().after(*this);
    const std::size_t requestsSent = ordersOfThisDevice() + (isKilled() ? sentBefore : 0);
    EXPECT_EQ(balance("UserMoney"), row().money);
    EXPECT_EQ(ordersStored(), row().orders);
    EXPECT_EQ(requestsSent, row().requestsSent);
    EXPECT_FALSE(hasOpenRequest());
    closeAll();

    // Nothing takes it again after a further restart, and the screen agrees.
    restart();
    readOrders();
    EXPECT_EQ(balance("UserMoney"), row().money);
    EXPECT_EQ(largeItem(), row().largeItem);
}

INSTANTIATE_TEST_SUITE_P(Cases, MoneyInFlightTest, testing::Combine(testing::ValuesIn(kMoneyRows), testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "AcrossAKill" : "InOneRun");
                         });

}  // namespace
}  // namespace qm
