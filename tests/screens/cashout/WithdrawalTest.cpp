#include "data/Settings.h"
#include "engine/io/HttpClient.h"
#include "host/HostTypes.h"
#include "player/net/AccountClient.h"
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

TEST(WithdrawalRules, ALostRequestIsOnlyTheOrderOfItsKindAndAmountAppliedSinceItWasSent) {
    const SentWithdrawal sent{kLargeNote, 50, 0, 1000};
    const auto order = [](const char* note, Value amount, Value applied) {
        return Value(Table{{"wd_note", note}, {"amount", amount}, {"apply_ts", applied}, {"status", 0}});
    };
    const struct {
        std::vector<Value> orders;
        std::optional<std::int64_t> applied;
    } cases[] = {
        {{}, std::nullopt},
        {{order(kLargeNote, 50, 1000)}, 1000},
        {{order(kLargeNote, 50, 999)}, std::nullopt},
        {{order(kSmallNote, 50, 1001), order(kLargeNote, 1, 1001)}, std::nullopt},
        {{order(kLargeNote, 50, Value())}, std::nullopt},
        {{order(kLargeNote, 50, 1200), order(kLargeNote, 50, 1001), order(kLargeNote, 50, 900)}, 1001},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        const auto found = orderOfSent(sent, each.orders);
        EXPECT_EQ(found ? std::optional((*found)["apply_ts"].asInt64()) : std::nullopt, each.applied);
    }

    const std::pair<int, WithdrawalReply> replies[] = {
        {200, WithdrawalReply::kAccepted}, {400, WithdrawalReply::kRefused}, {409, WithdrawalReply::kRefused},
        {0, WithdrawalReply::kUnknown},    {502, WithdrawalReply::kUnknown}, {204, WithdrawalReply::kUnknown}};
    for (const auto& [status, reply] : replies) EXPECT_EQ(withdrawalReplyOf(status), reply) << status;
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

    /// Quits and starts the game again on the same save, where nothing interferes.
    void restart() {
        quit();
        _tInterceptions.clear();
        startAtHome();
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
        EXPECT_EQ(saved("sentWithdrawal"), "");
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
    EXPECT_FALSE(saved("sentWithdrawal").empty());

    restart();
    expectTakenOnce();
}

TEST_F(WithdrawalTest, AnUnreadableSavedRequestIsDroppedAndTakesNothing) {
    quit();
    put({{"sentWithdrawal", "{wd_note = "}});
    startAtHome();
    wait(0.5);
    EXPECT_EQ(saved("sentWithdrawal"), "");
    EXPECT_EQ(balance("UserMoney"), 120);
    choose("Button_12");
    EXPECT_TRUE(isOpen("GameWithdrawal"));
}

INSTANTIATE_TEST_SUITE_P(Replies, LostReplyTest, testing::Values("Closed", "Garbled"),
                         [](const auto& info) { return info.param; });

TEST_F(WithdrawalTest, AnOrderThatTheGameDidNotSendIsNeverTaken) {
    orderElsewhere(kLargeNote, 50);
    ASSERT_TRUE(sandbox().markWithdrawalPaid(sandbox().userIds().front()));
    run("clock", {{"add", 2}});
    // Lost before it reaches the backend.
    const HttpInterception lost{HttpReply{.error = "timed out"}, false};
    for (const bool isRestarted : {false, true}) {
        SCOPED_TRACE(isRestarted);
        choose("Button_12");
        clearJournal();
        interfere("PUT", lost);
        if (isRestarted) interfere("POST", HttpInterception::refuse());
        submit();
        if (isRestarted) {
            restart();
        } else {
            EXPECT_TRUE(widget("GameWithdrawal", "Button_1")["enabled"].asBool());
            EXPECT_THAT(journalOf("toast", "text"), ElementsAre());
            tap("GameWithdrawal", "Button_2");
            wait(0.5);
            tap("Withdrawal", "Button_2");
            wait(0.5);
        }
        EXPECT_EQ(balance("UserMoney"), 120);
        EXPECT_EQ(saved("sentWithdrawal"), "");
    }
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
    interfere("POST", {HttpReply{200, R"({"code": 200, "data": [{"status": 1}]})"}, false, 8});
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

    interfere("POST", HttpInterception::answer(200, R"({"code": 200, "data": [{"status": 0}]})"));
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

}  // namespace
}  // namespace qm
