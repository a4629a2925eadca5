#include "base/Json.h"
#include "screens/cashout/WithdrawalTest.h"

// The request dialog and the order dialog, as the player sees them.

namespace qm {
namespace {

/// A run whose first list could not be read, so that a request first asks for the orders, here slowly.
class FirstListTest : public WithdrawalTest {
protected:
    void SetUp() override {
        WithdrawalTest::SetUp();
        openTheDialogWithTheOrdersUnread();
    }
};

TEST_F(FirstListTest, TheEntriesShowTheAddressThatLeavesWhileTheOrdersAreRead) {
    submit();
    // The player edits both entries while that list is read.
    type("TextField_2", "x");
    type("TextField_2_0", "x");
    const std::string shown = textOf("GameWithdrawal", "TextField_2");
    EXPECT_EQ(textOf("GameWithdrawal", "TextField_2_0"), shown);
    wait(3);
    ASSERT_EQ(ordersSent().size(), 1u);
    EXPECT_EQ(ordersSent()[0]["account"], shown);
}

TEST_F(WithdrawalTest, OnAcceptanceTheRequestDialogGoesAtOnceAndTheOrderShowsWhenTheListComes) {
    choose("Button_12");
    interfereAfterTheRequest(HttpInterception::delay(5));
    submit();
    EXPECT_FALSE(isOpen("GameWithdrawal"));
    EXPECT_EQ(balance("UserMoney"), 70);
    EXPECT_FALSE(isOpen("GameWithdrawalWait"));
    wait(5);
    EXPECT_TRUE(isVisible("GameWithdrawalWait", "waitNode"));
    EXPECT_FALSE(isVisible("GameWithdrawalWait", "finishNode"));
    EXPECT_FALSE(isVisible("GameWithdrawalWait", "otherNode"));
}

TEST_F(WithdrawalTest, AnOrderOfAnotherStatusShowsAsOnRecordAndHoldsTheNextRequest) {
    const Table order{{"wd_note", kLargeNote}, {"amount", 50}, {"apply_ts", 7}, {"finished_ts", 7}, {"status", 2}};
    open("GameWithdrawalWait", order);
    EXPECT_FALSE(isVisible("GameWithdrawalWait", "waitNode"));
    EXPECT_FALSE(isVisible("GameWithdrawalWait", "finishNode"));
    EXPECT_TRUE(isVisible("GameWithdrawalWait", "otherNode"));
    EXPECT_EQ(textOf("GameWithdrawalWait", "Text_2_1"), "This order is on record.");
    tap("GameWithdrawalWait", "Button_1");
    wait(0.5);

    // Only a paid order lets another follow.
    interfere("POST", HttpInterception::answer(200, toJson(Table{{"code", 200}, {"data", Table::list({order})}})));
    open("Withdrawal");
    wait(0.5);
    tap("Withdrawal", "Button_12");
    EXPECT_EQ(textOf("Withdrawal", "Text_16"), "CHECK");
}

}  // namespace
}  // namespace qm
