#include "engine/io/HttpClient.h"
#include "host/HostTypes.h"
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

    static void interfere(const char* method, HttpInterception interception) {
        HttpClient::getInstance().setInterceptor([=](const HttpRequest& request) {
            return request.method == method && request.path().starts_with("/qv/withdraw") ? interception
                                                                                          : HttpInterception();
        });
    }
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
    interfere("PUT", HttpInterception::answer(500));
    submit();
    EXPECT_EQ(balance("Brilliance"), 6500);

    clearJournal();
    interfere("PUT", HttpInterception::delay(8));
    submit("", "");
    back();
    wait(0.5);
    tap("Withdrawal", "Button_13");
    wait(0.5);
    submit();
    wait(10);
    EXPECT_EQ(ordersSent().size(), 1u);
    EXPECT_EQ(balance("Brilliance"), 500);
    EXPECT_EQ(balance("UserMoney"), 120);
    EXPECT_TRUE(isOpen("GameWithdrawalWait"));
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
