#include "base/Json.h"
#include "data/Settings.h"
#include "engine/io/HttpClient.h"
#include "host/HostTypes.h"
#include "player/net/AccountClient.h"
#include "player/save/SaveManager.h"
#include "sandbox/Sandbox.h"
#include "screens/cashout/WithdrawalRules.h"
#include "support/game/GameTest.h"

namespace qm {
namespace {

using testing::ElementsAre;

TEST(WithdrawalRules, EachItemCanBeRequestedExactlyAtItsThreshold) {
    const auto order = [](const char* note, int status) { return Value(Table{{"wd_note", note}, {"status", status}}); };
    const struct {
        CashOutItem item;
        std::vector<Value> orders;
        CashOutMeans means;
        double dollars;
        std::string label;
    } cases[] = {
        {CashOutItem::kSmall, {}, {1, 0, true}, 1, "Cash out"},
        {CashOutItem::kSmall, {}, {1, 0, false}, 0, "Earn More"},
        {CashOutItem::kSmall, {}, {0.99, 0, true}, 0, "Earn More"},
        {CashOutItem::kSmall, {order(kSmallNote, 1)}, {9, 0, true}, 0, ""},
        {CashOutItem::kLarge, {}, {50}, 50, "Cash out"},
        {CashOutItem::kLarge, {}, {49.99}, 0, "Earn More"},
        {CashOutItem::kLarge, {order(kLargeNote, 2), order(kLargeNote, 1)}, {99}, 0, "CHECK"},
        {CashOutItem::kBrilliance, {}, {0, 6000}, 5, "Cash out"},
        {CashOutItem::kBrilliance, {order(kBrillianceNote, 1)}, {0, 9999}, 0, "Earn More"},
        {CashOutItem::kBrilliance, {order(kBrillianceNote, 1)}, {0, 10000}, 10, "Cash out"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        const OrderState orders = OrderState::of(each.orders);
        const auto request = requestFor(each.item, orders, each.means);
        const char* label = tipFor(each.item, orders, each.means).label;
        EXPECT_EQ(request ? request->amount : 0, each.dollars);
        EXPECT_EQ(label ? label : "", each.label);
    }
}

Value orderRecord(const char* note, double amount, std::int64_t applied, int status = kOrderInProcess) {
    return Table{{"wd_note", note}, {"amount", amount}, {"apply_ts", applied}, {"status", status}};
}

TEST(WithdrawalRules, OnlyAWholeListOfWholeOrderRecordsIsReadable) {
    const std::string order = R"({"wd_note": "wd_note_large", "amount": 50, "apply_ts": 7, "status": 0})";
    const struct {
        int status;
        std::string body;
        int orders;  ///< -1: unreadable
    } cases[] = {
        {200, R"({"code": 200, "data": []})", 0},
        {200, R"({"code": 200, "data": [)" + order + "," + order + "]}", 2},
        {200, R"({"code": 200, "data": {"1": )" + order + "}}", -1},
        {200, R"({"code": 200, "data": null})", -1},
        {200, R"({"code": 200, "data": "none"})", -1},
        {200, R"({"code": 200})", -1},
        {200, R"({"code": 200, "data": [null, )" + order + "]}", -1},
        {200, R"({"code": 200, "data": [{"status": 0}]})", -1},
        {200, R"({"code": 200, "data": [{"wd_note": "wd_note_large", "amount": "50", "apply_ts": 7, "status": 0}]})",
         -1},
        {200, R"({"code": 500, "data": []})", -1},
        {200, R"({"code": "200", "data": []})", -1},
        {200, R"([{"code": 200, "data": []}])", -1},
        {200, "<html>", -1},
        {500, R"({"code": 200, "data": []})", -1},
        {0, "", -1},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.body);
        const auto orders = readOrderList(HttpReply{each.status, each.body});
        EXPECT_EQ(orders ? std::ssize(*orders) : -1, each.orders);
    }
}

TEST(WithdrawalRules, ARequestIsJudgedByTheBackendsRecordsAloneAndFailsOnlyOnceItCannotBeStoringIt) {
    const auto sent = [](std::optional<std::vector<std::int64_t>> known, bool isAnswered = false) {
        return SentWithdrawal{kLargeNote, 50, 0, "10001", 1, std::move(known), isAnswered};
    };
    using enum ListVerdict;
    const struct {
        SentWithdrawal sent;
        std::vector<Value> orders;
        double seconds;
        ListVerdict verdict;
        std::int64_t taken = 0;  ///< The apply_ts of the order that it became.
    } cases[] = {
        // Whatever the clocks: an order stamped before, or long after, what the device thinks is now.
        {sent({{}}), {orderRecord(kLargeNote, 50, 1)}, 0, kOrdered, 1},
        {sent({{5000}}),
         {orderRecord(kLargeNote, 50, 90000), orderRecord(kLargeNote, 50, 5000, 1)},
         0,
         kOrdered,
         90000},
        // An earlier order, taken and paid, is no new one.
        {sent({{5000}}), {orderRecord(kLargeNote, 50, 5000, 1)}, 0, kUndecided},
        {sent({{5000}}), {orderRecord(kSmallNote, 50, 6000), orderRecord(kLargeNote, 1, 6000)}, 59, kUndecided},
        {sent({{5000}}), {orderRecord(kLargeNote, 50, 5000, 1)}, 60, kFailed},
        {sent({{5000}}, true), {orderRecord(kLargeNote, 50, 5000, 1)}, 0, kFailed},
        // Two in one second stay two; one known order may have left a short list.
        {sent({{5000, 5000}}), {orderRecord(kLargeNote, 50, 5000), orderRecord(kLargeNote, 50, 5000)}, 0, kUndecided},
        {sent({{5000}}), {orderRecord(kLargeNote, 50, 5000), orderRecord(kLargeNote, 50, 5000)}, 0, kOrdered, 5000},
        {sent({{4000, 5000}}), {orderRecord(kLargeNote, 50, 5000)}, 0, kUndecided},
        {sent({{}}), {orderRecord(kLargeNote, 50, 8), orderRecord(kLargeNote, 50, 9)}, 0, kOrdered, 9},
        // A record of the version before knows no list: only the newest order, unpaid, of its kind and amount.
        {sent(std::nullopt), {orderRecord(kLargeNote, 50, 1), orderRecord(kLargeNote, 50, 0, 1)}, 0, kOrdered, 1},
        {sent(std::nullopt), {orderRecord(kLargeNote, 50, 1, 1)}, 0, kUndecided},
        {sent(std::nullopt), {orderRecord(kSmallNote, 1, 2), orderRecord(kLargeNote, 50, 1)}, 60, kFailed},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        EXPECT_EQ(judgeByList(each.sent, each.orders, each.seconds), each.verdict);
        const auto order = newOrderOf(each.sent, each.orders);
        EXPECT_EQ(order ? (*order)["apply_ts"].asInt64() : 0, each.taken);
    }
    EXPECT_THAT(ordersLike({}, {orderRecord(kLargeNote, 50, 3), orderRecord(kLargeNote, 5, 2),
                                orderRecord(kBrillianceNote, 50, 1), orderRecord(kLargeNote, 50, 0)}),
                ElementsAre(3, 0));
}

class WithdrawalTest : public GameTest {
protected:
    void SetUp() override {
        setHost({{"getLoadingResultOK", 1}, {"getLittleCashLevel", 1}});
        put({{"UserMoney", "120"}, {"Brilliance", "6500"}});
        startAtHome();
    }

    void choose(const char* item) {
        tap("LoginTopEntry", "diamondBtn");
        wait(0.5);
        tap("Withdrawal", item);
        tap("Withdrawal", "Button_13");
        wait(0.5);
    }

    /// Types on at the end of the entry, and confirms it with the return key if asked.
    void type(const char* entry, const std::string& text, bool isConfirmed = true) {
        tap("GameWithdrawal", entry);
        run("type", {{"text", text}, {"enter", isConfirmed}});
    }

    /// Types into both entries, confirms them and submits.
    void submit(const std::string& first = "a@example.org", const std::string& second = "a@example.org") {
        type("TextField_2", first);
        type("TextField_2_0", second);
        tap("GameWithdrawal", "Button_1");
        wait(0.6);
    }

    std::vector<Value> ordersSent() {
        std::vector<Value> bodies;
        for (const Value& exchange : journal("http")) {
            if (exchange["body"]["account"].isText()) bodies.push_back(exchange["body"]);
        }
        return bodies;
    }

    /// As if from another device of the same account.
    void orderElsewhere(const char* note, double amount) {
        AccountClient::getInstance().GameRequest(
            "PUT", settings().withdrawalUrl,
            Table{{"wd_note", note}, {"wd_type", 1}, {"account", "b@example.org"}, {"amount", amount}}, {});
        wait(0.5);
    }

    /// Quits, or is killed, and starts the game again on the same save, where nothing interferes.
    void restart(bool isKilled = false) {
        isKilled ? kill() : quit();
        _tInterceptions.clear();
        startAtHome();
        wait(0.5);
    }

    /// From now on, until a restart.
    void stopInterfering() {
        _tInterceptions.clear();
        HttpClient::getInstance().setInterceptor({});
    }

    /// The orders that the sandbox has from that account, stored or being stored; the first account's by default.
    std::size_t ordersStored(std::size_t account = 0) {
        return sandbox().withdrawals(sandbox().userIds()[account]).size();
    }

    /// Asks for the orders anew, as the history does.
    void readOrders() {
        open("WithdrawalHistory");
        back();
        wait(0.5);
    }

    /// Until the next for the same method, or a restart.
    void interfere(const std::string& method, HttpInterception interception) {
        _tInterceptions[method] = std::move(interception);
        HttpClient::getInstance().setInterceptor([this](const HttpRequest& request) {
            const auto found = _tInterceptions.find(request.method);
            return found != _tInterceptions.end() && request.path().starts_with("/qv/withdraw") ? found->second
                                                                                                : HttpInterception();
        });
    }

private:
    std::map<std::string, HttpInterception> _tInterceptions;
};

TEST_F(WithdrawalTest, AnOrderIsRequestedListedAndAnnouncedOnceWhenPaid) {
    choose("Button_12");
    EXPECT_THAT(textOf("GameWithdrawal", "Text_2"), testing::HasSubstr("no real money"));
    submit(" a@example.org ");
    EXPECT_THAT(
        ordersSent(),
        ElementsAre(Table{{"wd_note", "wd_note_large"}, {"wd_type", 1}, {"account", "a@example.org"}, {"amount", 50}}));
    EXPECT_EQ(balance("UserMoney"), 70);
    EXPECT_TRUE(isVisible("GameWithdrawalWait", "waitNode"));

    tap("GameWithdrawalWait", "Button_1");
    wait(0.5);
    tap("Withdrawal", "Button_13");
    wait(0.5);
    EXPECT_EQ(textOf("WithdrawalHistory", "HistoryItem_1/Text_1"), "Cashing out for $50 is under processing.");

    ASSERT_TRUE(sandbox().markWithdrawalPaid(sandbox().userIds().front()));
    for (const bool isAnnounced : {true, false}) {
        quit();
        startAtHome();
        wait(0.5);
        EXPECT_EQ(isOpen("GameWithdrawalFinish"), isAnnounced);
    }
}

TEST_F(WithdrawalTest, AnAcceptedOrderIsPendingAtOnceEvenIfTheListNeverComes) {
    choose("Button_11");
    interfere("POST", HttpInterception::refuse());
    submit();
    EXPECT_EQ(balance("UserMoney"), 119);
    EXPECT_EQ(textOf("Withdrawal", "Text_16"), "CHECK");
    EXPECT_TRUE(isVisible("Withdrawal", "img_card_black_12"));

    tap("Withdrawal", "Button_13");
    EXPECT_FALSE(isOpen("GameWithdrawal"));
}

TEST_F(WithdrawalTest, AStarterRequestIsLoggedOnceAtEachSubmitAlsoWhenItsOrdersCannotBeReadFirst) {
    // A run in which no order list can be read, not even the one of the start.
    quit();
    driver();
    interfere("POST", HttpInterception::answer(200, "<html>"));
    startAtHome();
    open("GameWithdrawal", WithdrawalRequest{kSmallNote, 1}.toArgs());
    clearJournal();
    submit();
    EXPECT_THAT(journalOf("toast", "text"), ElementsAre(testing::HasSubstr("could not be checked")));
    EXPECT_THAT(ordersSent(), testing::IsEmpty());
    EXPECT_EQ(std::ranges::count(events("AFB"), "1_cash_out_waiting"), 1);

    stopInterfering();
    submit("", "");
    EXPECT_EQ(ordersSent().size(), 1u);
    EXPECT_EQ(std::ranges::count(events("AFB"), "1_cash_out_waiting"), 2);
    EXPECT_EQ(balance("UserMoney"), 119);
}

TEST_F(WithdrawalTest, OnlyTwoEqualWholeAddressesAsShownAreSent) {
    const struct {
        const char* first;
        const char* second;
        const char* toast;
    } cases[] = {{"a@example.org", "b@example.org", "The two addresses differ"},
                 {"pay a@example.org now", "pay a@example.org now", "Please enter one valid e-mail address"}};
    for (const auto& each : cases) {
        open("GameWithdrawal");
        clearJournal();
        submit(each.first, each.second);
        EXPECT_THAT(journalOf("toast", "text"), ElementsAre(each.toast));
        EXPECT_THAT(ordersSent(), ElementsAre());
    }
}

TEST_F(WithdrawalTest, OnlyWhatTheReturnKeyConfirmedAndTheEntriesStillShowIsSent) {
    open("GameWithdrawal");
    clearJournal();
    const auto isSubmitEnabled = [this] { return widget("GameWithdrawal", "Button_1")["enabled"].asBool(); };
    type("TextField_2", "a@example.org", false);
    type("TextField_2_0", "a@example.org", false);
    EXPECT_FALSE(isSubmitEnabled());
    tap("GameWithdrawal", "Button_1");

    type("TextField_2", "", true);
    EXPECT_TRUE(isSubmitEnabled());
    tap("GameWithdrawal", "Button_1");
    type("TextField_2_0", "", true);
    type("TextField_2", "x", false);
    tap("GameWithdrawal", "Button_1");
    EXPECT_THAT(journalOf("toast", "text"), ElementsAre("The two addresses differ", "The two addresses differ"));
    EXPECT_THAT(ordersSent(), ElementsAre());

    type("TextField_2", "", true);
    type("TextField_2_0", "x", true);
    tap("GameWithdrawal", "Button_1");
    wait(0.5);
    ASSERT_EQ(ordersSent().size(), 1u);
    EXPECT_EQ(ordersSent()[0]["account"], "a@example.orgx");
}

TEST_F(WithdrawalTest, ARefusalCostsNothingAndASlowAnswerIsChargedOnceEvenAfterClosing) {
    choose("Button_14");
    interfere("PUT", HttpInterception::answer(409));
    submit();
    EXPECT_EQ(balance("Brilliance"), 6500);
    EXPECT_TRUE(widget("GameWithdrawal", "Button_1")["enabled"].asBool());

    clearJournal();
    interfere("PUT", HttpInterception::delay(8));
    submit("", "");
    back();
    wait(0.5);
    // While it is under way the order counts as in process, and a request dialog opened another way sends nothing.
    tap("Withdrawal", "Button_13");
    wait(0.5);
    EXPECT_TRUE(isOpen("WithdrawalHistory"));
    open("GameWithdrawal", WithdrawalRequest{kBrillianceNote, 5, 6000}.toArgs());
    submit();
    wait(10);
    EXPECT_EQ(ordersSent().size(), 1u);
    EXPECT_EQ(balance("Brilliance"), 500);
    EXPECT_EQ(balance("UserMoney"), 120);
    EXPECT_TRUE(isOpen("GameWithdrawalWait"));
}

/// The backend stores the request, and the game never hears that it did.
class LostReplyTest : public WithdrawalTest, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        WithdrawalTest::SetUp();
        choose("Button_12");
        clearJournal();
        interfere("PUT", GetParam() == "Closed" ? HttpInterception::loseReply()
                                                : HttpInterception{HttpReply{502, "<html>Bad gateway"}, true});
    }

    void expectTakenOnce() {
        EXPECT_EQ(ordersSent().size(), 1u);
        EXPECT_EQ(balance("UserMoney"), 70);
        EXPECT_EQ(saved("sentWithdrawals"), "");
        restart();
        EXPECT_EQ(balance("UserMoney"), 70);
    }
};

TEST_P(LostReplyTest, TheNextListTakesTheAmountOnceAndShowsTheOrder) {
    submit();
    EXPECT_FALSE(isOpen("GameWithdrawal"));
    EXPECT_TRUE(isVisible("GameWithdrawalWait", "waitNode"));
    EXPECT_EQ(textOf("Withdrawal", "Text_16"), "CHECK");
    expectTakenOnce();
}

TEST_P(LostReplyTest, WhenNoListComesTheOrderWaitsAsInProcessUntilTheListAtTheNextStart) {
    interfere("POST", HttpInterception::refuse());
    submit();
    EXPECT_THAT(journalOf("toast", "text"), ElementsAre(testing::HasSubstr("could not be confirmed")));
    EXPECT_FALSE(isOpen("GameWithdrawal"));
    EXPECT_EQ(balance("UserMoney"), 120);

    tap("Withdrawal", "Button_13");
    wait(0.5);
    EXPECT_TRUE(isOpen("WithdrawalHistory"));
    open("GameWithdrawal", WithdrawalRequest{}.toArgs());
    submit();
    EXPECT_EQ(journalOf("toast", "text").size(), 2u);
    EXPECT_EQ(ordersSent().size(), 1u);
    EXPECT_FALSE(saved("sentWithdrawals").empty());

    restart();
    expectTakenOnce();
}

TEST_F(WithdrawalTest, AnUnreadableSavedRequestIsDroppedAndTakesNothing) {
    quit();
    put({{"sentWithdrawal", "{wd_note = "}});
    startAtHome();
    wait(0.5);
    EXPECT_EQ(saved("sentWithdrawal"), "");
    EXPECT_EQ(saved("sentWithdrawals"), "");
    EXPECT_EQ(balance("UserMoney"), 120);
    choose("Button_12");
    EXPECT_TRUE(isOpen("GameWithdrawal"));
}

INSTANTIATE_TEST_SUITE_P(Replies, LostReplyTest, testing::Values("Closed", "Garbled"),
                         [](const auto& info) { return info.param; });

TEST_F(WithdrawalTest, AnOrderThatTheGameDidNotSendIsNeverTakenAndARequestLostOnTheWayFailsAfterAMinute) {
    orderElsewhere(kLargeNote, 50);
    ASSERT_TRUE(sandbox().markWithdrawalPaid(sandbox().userIds().front()));
    run("clock", {{"add", 2}});
    // Lost before it reaches the backend, which the game cannot tell from a reply lost on the way back.
    const HttpInterception lost{HttpReply{.error = "timed out"}, false};
    for (const bool isRestarted : {false, true}) {
        SCOPED_TRACE(isRestarted);
        choose("Button_12");
        clearJournal();
        interfere("PUT", lost);
        submit();
        EXPECT_THAT(journalOf("toast", "text"), ElementsAre(testing::HasSubstr("could not be confirmed")));
        EXPECT_FALSE(isOpen("GameWithdrawal"));
        if (isRestarted) restart(true);
        // The backend may still be storing it; a later run counts from its own start.
        wait(kStoringSeconds / 2);
        readOrders();
        EXPECT_FALSE(saved("sentWithdrawals").empty());
        wait(kStoringSeconds / 2);
        readOrders();
        EXPECT_EQ(balance("UserMoney"), 120);
        EXPECT_EQ(saved("sentWithdrawals"), "");
        if (!isRestarted) tap("Withdrawal", "Button_2");
        wait(0.5);
    }
    EXPECT_EQ(ordersStored(), 1u);
}

TEST_F(WithdrawalTest, NothingBegunDuringASlowRequestLeadsToASecondOrder) {
    choose("Button_12");
    interfere("PUT", HttpInterception::delay(8));
    submit();
    back();
    wait(0.7);
    tap("Withdrawal", "Button_13");
    wait(8);
    EXPECT_EQ(balance("UserMoney"), 70);
    EXPECT_FALSE(isOpen("GameWithdrawal"));
}

TEST_F(WithdrawalTest, AListFromBeforeAnAcceptedOrderDoesNotUndoIt) {
    readOrders();
    interfere("POST", {HttpReply{200, R"({"code": 200, "data": [{"wd_note": "wd_note_large", "amount": 50, )"
                                      R"("apply_ts": 1, "status": 1}]})"},
                       false, 8});
    open("Withdrawal");
    interfere("POST", HttpInterception::refuse());
    open("GameWithdrawal");
    submit();
    wait(8);
    tap("Withdrawal", "Button_12");
    EXPECT_EQ(textOf("Withdrawal", "Text_16"), "CHECK");
}

TEST_F(WithdrawalTest, TheFootAsksForAChoiceUntilOneIsMadeOrAnOrderIsPending) {
    open("Withdrawal");
    wait(0.5);
    EXPECT_TRUE(isVisible("Withdrawal", "chooseTip"));
    tap("Withdrawal", "Button_14");
    EXPECT_FALSE(isVisible("Withdrawal", "chooseTip"));
    EXPECT_TRUE(isVisible("Withdrawal", "Button_13"));
    back();
    wait(0.5);

    interfere("POST", HttpInterception::answer(200, R"({"code": 200, "data": [{"wd_note": "wd_note_large", )"
                                                    R"("amount": 50, "apply_ts": 1, "status": 0}]})"));
    open("Withdrawal");
    wait(0.5);
    EXPECT_FALSE(isVisible("Withdrawal", "chooseTip"));
    EXPECT_EQ(textOf("Withdrawal", "Text_16"), "CHECK");
}

TEST_F(WithdrawalTest, WithoutANetworkOnlyTheItemsAreMissing) {
    setHost({{"getNetWorkTypeContent", kType::kNetWorkType::noNet}});
    open("Withdrawal");
    EXPECT_FALSE(isVisible("Withdrawal", "ListView_1"));
    EXPECT_FALSE(isVisible("Withdrawal", "chooseTip"));
    tap("Withdrawal", "Button_1");
    EXPECT_TRUE(isOpen("BillianceTipsNode"));
}

TEST_F(WithdrawalTest, TheOlderDialogLeadsToARequestUnlessOneIsPending) {
    for (const bool isPending : {false, true}) {
        open("CashOutDialog");
        EXPECT_EQ(textOf("CashOutDialog", "money_txt"), "$50");
        EXPECT_EQ(isVisible("CashOutDialog", "Button_3"), isPending);
        tap("CashOutDialog", "btn_img");
        wait(0.5);
        ASSERT_EQ(isOpen("GameWithdrawal"), !isPending);
        if (!isPending) submit();
    }
}

/// A backend that keeps a consistent state, but whose clock, storing and replies are not what the game would wish.
struct MoneyCase {
    const char* name;
    std::int64_t clockOffset = 0;
    std::int64_t storingDelay = 0;
    /// An earlier order of the same kind and amount, taken and paid, stands in the list.
    bool hasPaidOrder = false;
    HttpInterception request = HttpInterception::loseReply();
    /// What the lists say until the backend is healthy again.
    std::vector<std::string> lists;
    /// Of the game's own time before a list can decide.
    double wait = 0;
    bool isStored = true;
};

void PrintTo(const MoneyCase& each, std::ostream* out) { *out << each.name; }

const HttpInterception kLostOnTheWay{HttpReply{.error = "timed out"}, false};

const MoneyCase kMoneyCases[] = {
    {"DeviceClockAheadByASecond", -1},
    {"DeviceClockAheadByAnHour", -3600},
    {"DeviceClockBehind", 3600, 0, true, kLostOnTheWay, {}, kStoringSeconds, false},
    {"StoredAfterTheTimeOut", 0, 16, false, HttpInterception::loseReply(), {}, 17},
    {"StoredButAnsweredWithAnError", 0, 0, false, {HttpReply{503, "busy"}, true}},
    {"RefusedWithAnError", 0, 0, true, HttpInterception::answer(500, R"({"code": 200})"), {}, 0, false},
    {"UnreadableLists",
     0,
     0,
     false,
     HttpInterception::loseReply(),
     {R"({"code": 200, "data": {}})", R"({"code": 200, "data": null})", R"({"code": 200, "data": "[]"})",
      R"({"code": 200})", R"({"code": 200, "data": [{"status": 0}, 7]})"}},
};

class MoneyCaseTest : public WithdrawalTest, public testing::WithParamInterface<std::tuple<MoneyCase, bool>> {
protected:
    const MoneyCase& money() const { return std::get<0>(GetParam()); }
    bool isKilled() const { return std::get<1>(GetParam()); }

    /// Orders $50 where nothing interferes, and gets back to the home screen.
    void orderAndGetPaid() {
        choose("Button_12");
        submit();
        tap("GameWithdrawalWait", "Button_1");
        wait(0.5);
        tap("Withdrawal", "Button_2");
        wait(0.5);
        ASSERT_TRUE(sandbox().markWithdrawalPaid(sandbox().userIds().front()));
    }
};

TEST_P(MoneyCaseTest, EachRequestIsOneOrderTakenOnceAndAFailedOneFreesTheSubmit) {
    sandbox().setOrderClockOffset(money().clockOffset);
    sandbox().setOrderStoringDelay(money().storingDelay);
    if (money().hasPaidOrder) orderAndGetPaid();
    const double before = balance("UserMoney");
    const std::size_t ordersBefore = ordersStored();
    const double after = money().isStored ? before - 50 : before;

    choose("Button_12");
    clearJournal();
    interfere("PUT", money().request);
    if (!money().lists.empty()) interfere("POST", HttpInterception::answer(200, money().lists.front()));
    submit();
    for (const std::string& list : money().lists) {
        interfere("POST", HttpInterception::answer(200, list));
        readOrders();
    }
    EXPECT_EQ(ordersSent().size(), 1u);
    const bool isKnownAtOnce = money().lists.empty() && money().wait == 0;
    if (isKnownAtOnce) {
        EXPECT_EQ(balance("UserMoney"), after);
        EXPECT_EQ(saved("sentWithdrawals"), "");
        EXPECT_THAT(journalOf("toast", "text"), ElementsAre());
        // A refusal frees the submit as soon as the list has come.
        EXPECT_EQ(isOpen("GameWithdrawal"), !money().isStored);
        EXPECT_TRUE(money().isStored || widget("GameWithdrawal", "Button_1")["enabled"].asBool());
    } else {
        EXPECT_EQ(balance("UserMoney"), before);
        EXPECT_EQ(textOf("Withdrawal", "Text_16"), "CHECK");
        // It may be an order already, so none follows it.
        open("GameWithdrawal", WithdrawalRequest{}.toArgs());
        submit();
        EXPECT_THAT(journalOf("toast", "text"), testing::Each(testing::HasSubstr("could not be confirmed")));
        EXPECT_EQ(journalOf("toast", "text").size(), 2u);
        EXPECT_EQ(ordersSent().size(), 1u);
        tap("GameWithdrawal", "Button_2");
        wait(0.5);
    }

    if (isKilled()) {
        restart(true);
    } else {
        stopInterfering();
    }
    wait(money().wait);
    readOrders();
    EXPECT_EQ(balance("UserMoney"), after);
    EXPECT_EQ(saved("sentWithdrawals"), "");
    EXPECT_EQ(ordersStored(), ordersBefore + (money().isStored ? 1 : 0));

    // Once known to have failed, it may be asked again, and is taken once; once taken, no list takes it again.
    if (!money().isStored) {
        // Where it failed at once, the request dialog has stayed open with the address in it.
        if (isOpen("GameWithdrawal")) {
            submit("", "");
        } else {
            open("GameWithdrawal", WithdrawalRequest{}.toArgs());
            submit();
        }
        EXPECT_EQ(balance("UserMoney"), before - 50);
        EXPECT_EQ(ordersStored(), ordersBefore + 1);
    }
    restart();
    EXPECT_EQ(balance("UserMoney"), money().isStored ? after : before - 50);
}

INSTANTIATE_TEST_SUITE_P(Backends, MoneyCaseTest, testing::Combine(testing::ValuesIn(kMoneyCases), testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "AcrossAKill" : "");
                         });

class AccountChangeTest : public WithdrawalTest, public testing::WithParamInterface<bool> {
protected:
    /// The saved login decides the account that the next login enters.
    void signIn(const std::string& login) {
        SaveManager::getInstance().saveUserLoginInfo(login);
        AccountClient::getInstance().login([](bool) {});
        wait(1);
    }
};

TEST_P(AccountChangeTest, OnlyTheAccountThatSentARequestSettlesItAndTheOtherIsNotHeldUp) {
    choose("Button_12");
    clearJournal();
    interfere("PUT", HttpInterception::loseReply());
    interfere("POST", HttpInterception::refuse());
    submit();
    tap("Withdrawal", "Button_2");
    wait(0.5);
    const std::string first = SaveManager::getInstance().getUserLoginInfo();
    stopInterfering();
    signIn(toJson(Table{{"openid", "other"}, {"device_id", "other"}, {"country", "US"}, {"platform", 0}}));
    ASSERT_EQ(sandbox().userIds().size(), 2u);

    // The other account's list shows none of its orders, and that decides nothing of the first account's request.
    choose("Button_12");
    EXPECT_EQ(textOf("Withdrawal", "Text_16"), "Cash out");
    EXPECT_EQ(balance("UserMoney"), 120);
    EXPECT_FALSE(saved("sentWithdrawals").empty());
    tap("GameWithdrawal", "Button_2");
    wait(0.5);
    tap("Withdrawal", "Button_2");
    wait(0.5);
    if (GetParam()) restart(true);
    readOrders();
    EXPECT_FALSE(saved("sentWithdrawals").empty());

    signIn(first);
    readOrders();
    EXPECT_EQ(balance("UserMoney"), 70);
    EXPECT_EQ(saved("sentWithdrawals"), "");
    EXPECT_EQ(ordersStored(0), 1u);
    EXPECT_EQ(ordersStored(1), 0u);
}

INSTANTIATE_TEST_SUITE_P(Runs, AccountChangeTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "AcrossAKill" : "InOneRun"; });

TEST_F(WithdrawalTest, ARequestSavedByTheVersionBeforeIsSettledByTheFirstAccountsList) {
    for (const bool isStored : {true, false}) {
        SCOPED_TRACE(isStored);
        if (isStored) orderElsewhere(kLargeNote, 50);
        quit();
        put({{"sentWithdrawal", R"({wd_note = "wd_note_large", amount = 50, brillianceNum = 0, sentAt = 1})"}});
        startAtHome();
        wait(0.5);
        // That order is in process and the newest, and no request was sent while the newest was in process.
        EXPECT_EQ(balance("UserMoney"), 70);
        EXPECT_EQ(saved("sentWithdrawal"), "");
        EXPECT_EQ(saved("sentWithdrawals").empty(), isStored);
        if (isStored) {
            ASSERT_TRUE(sandbox().markWithdrawalPaid(sandbox().userIds().front()));
        }
    }
    wait(kStoringSeconds);
    readOrders();
    EXPECT_EQ(balance("UserMoney"), 70);
    EXPECT_EQ(saved("sentWithdrawals"), "");
}

}  // namespace
}  // namespace qm
