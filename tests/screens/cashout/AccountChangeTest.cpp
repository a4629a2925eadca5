#include "base/Json.h"
#include "player/money/FailureRules.h"
#include "player/save/SaveManager.h"
#include "player/user/Login.h"
#include "screens/cashout/WithdrawalTest.h"

// Withdrawal requests and the accounts that send them.

namespace qm {
namespace {

using testing::ElementsAre;

/// A player with $120 on this device, who may sign in to a second account.
class TwoAccountsTest : public WithdrawalTest {
protected:
    /// The saved login decides the account that the next login enters.
    void signIn(const std::string& login) {
        SaveManager::getInstance().saveUserLoginInfo(login);
        logIn([](bool) {});
        wait(1);
    }
    void signInToTheOther() {
        signIn(toJson(Table{{"openid", "other"}, {"device_id", "other"}, {"country", "US"}, {"platform", 0}}));
    }
};

class AccountChangeTest : public TwoAccountsTest, public testing::WithParamInterface<bool> {};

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
    signInToTheOther();
    ASSERT_EQ(sandbox().userIds().size(), 2u);

    // The other account's list shows none of its orders, and that decides nothing of the first account's request.
    choose("Button_12");
    EXPECT_EQ(textOf("Withdrawal", "Text_16"), "Cash out");
    EXPECT_EQ(balance("UserMoney"), 120);
    EXPECT_TRUE(hasOpenRequest());
    tap("GameWithdrawal", "Button_2");
    wait(0.5);
    tap("Withdrawal", "Button_2");
    wait(0.5);
    if (GetParam()) restart(true);
    // Not even once its minute is over.
    wait(kDoubtSeconds);
    readOrders();
    EXPECT_TRUE(hasOpenRequest());

    signIn(first);
    readOrders();
    EXPECT_EQ(balance("UserMoney"), 70);
    EXPECT_FALSE(hasOpenRequest());
    EXPECT_EQ(ordersStored(0), 1u);
    EXPECT_EQ(ordersStored(1), 0u);
}

INSTANTIATE_TEST_SUITE_P(Runs, AccountChangeTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "AcrossAKill" : "InOneRun"; });

TEST_F(TwoAccountsTest, ASwitchWhileTheListBeforeTheSendingIsReadSendsNothing) {
    openTheDialogWithTheOrdersUnread();
    submit();
    signInToTheOther();
    wait(3);
    EXPECT_THAT(ordersSent(), testing::IsEmpty());
    EXPECT_THAT(journalOf("toast", "text"), ElementsAre(testing::HasSubstr("A login is under way")));
}

TEST_F(TwoAccountsTest, RequestsOfTheVersionBeforeJoinTheAccountsThatReadTheirOrdersOneAtATime) {
    const std::string first = SaveManager::getInstance().getUserLoginInfo();
    signInToTheOther();
    orderElsewhere(kLargeNote, 50);
    signIn(first);
    orderElsewhere(kLargeNote, 50);
    quit();
    put({{"sentWithdrawals", R"({{wd_note = "wd_note_large", amount = 50, id = 1},)"
                             R"( {wd_note = "wd_note_large", amount = 50, id = 2}})"}});
    startAtHome();
    wait(0.5);
    // The first account's list takes one for its order; the other waits for the list of another account.
    EXPECT_THAT(requestsKept(), ElementsAre("open"));
    signInToTheOther();
    readOrders();
    EXPECT_THAT(requestsKept(), testing::IsEmpty());
}

}  // namespace
}  // namespace qm
