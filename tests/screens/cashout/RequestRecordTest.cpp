#include "player/money/FailureRules.h"
#include "player/money/WithdrawalBook.h"
#include "screens/cashout/WithdrawalTest.h"

// The withdrawal book's records of requests, as a save keeps them and as time ends them.

namespace qm {
namespace {

TEST_F(WithdrawalTest, TwoSavedRequestsOfOneIdAreEachTakenOnceForTheirOwnOrder) {
    orderElsewhere(kLargeNote, 50);
    orderElsewhere(kLargeNote, 50);
    quit();
    const std::string user = std::to_string(sandbox().userIds().front());
    const auto request = [&user] {
        return Table{{"user", user}, {"id", 5}, {"wd_note", kLargeNote}, {"amount", 50}, {"state", "open"}};
    };
    put({{"withdrawalLedger", transformTableToStr(Table{{"claims", Table::list({request(), request()})}})}});
    startAtHome();
    wait(0.5);
    EXPECT_EQ(balance("UserMoney"), 20);
    EXPECT_FALSE(hasOpenRequest());
    restart();
    EXPECT_EQ(balance("UserMoney"), 20);
}

TEST_F(WithdrawalTest, SevenDaysAfterItFailedARequestTakesNoLateOrder) {
    requestAnOrderListedAfterTheMinuteOfDoubt();
    EXPECT_EQ(requestsKept(), std::vector<std::string>{"failed"});

    // The backend's clock, here the sandbox's, goes on as well, and the next login tells it.
    run("clock", {{"add", WithdrawalBook::kLateOrderMillis / 1000 + 3600}});
    restart();
    readOrders();
    EXPECT_EQ(ordersStored(), 1u);
    EXPECT_EQ(balance("UserMoney"), 120) << "an order this late was made elsewhere";
    EXPECT_THAT(requestsKept(), testing::IsEmpty());
}

constexpr std::int64_t kDay = 24 * 3600;

/// The player moves the phone's date, and the backend's clock, the sandbox's, keeps its own.
class PhoneDateTest : public WithdrawalTest {
protected:
    void moveDeviceClock(std::int64_t seconds) {
        _nMoved += seconds;
        run("clock", {{"add", seconds}});
        sandbox().setOrderClockOffset(-_nMoved);
    }

private:
    std::int64_t _nMoved = 0;
};

TEST_F(PhoneDateTest, ALateOrderIsTakenHoweverTheDeviceClockMoves) {
    requestAnOrderListedAfterTheMinuteOfDoubt();
    ASSERT_EQ(requestsKept(), std::vector<std::string>{"failed"});

    moveDeviceClock(8 * kDay);
    readOrders();
    EXPECT_EQ(balance("UserMoney"), 70) << "eight days on the phone are none on the backend";
    moveDeviceClock(-kDay);
    readOrders();
    restart();
    EXPECT_EQ(balance("UserMoney"), 70);
    EXPECT_EQ(sandbox().balances(sandbox().userIds().front())["money"].asNumber(), 70);
    EXPECT_THAT(requestsKept(), testing::IsEmpty());
}

TEST_F(PhoneDateTest, AnAcceptedOrderNotListedYetLocksTheCashOutHoweverTheDeviceClockMoves) {
    // Listed only well after the moves below, by the sandbox's clock, which they move as well.
    sandbox().setOrderStoringDelay(10 * kDay);
    choose("Button_12");
    submit();
    ASSERT_EQ(balance("UserMoney"), 70);
    ASSERT_EQ(requestsKept(), std::vector<std::string>{"accepted"});

    for (const std::int64_t move : {8 * kDay, -kDay}) {
        SCOPED_TRACE(move);
        moveDeviceClock(move);
        readOrders();
        EXPECT_EQ(textOf("Withdrawal", "Text_16"), "CHECK") << "the order may still be in process";
        openRequestDialog();
        submit();
        if (isOpen("GameWithdrawal")) {
            back();
            wait(0.5);
        }
        EXPECT_EQ(ordersStored(), 1u);
        EXPECT_EQ(balance("UserMoney"), 70);
        EXPECT_EQ(requestsKept(), std::vector<std::string>{"accepted"});
    }

    // The order shows at last, and is paid.
    run("clock", {{"add", 4 * kDay}});
    readOrders();
    EXPECT_THAT(requestsKept(), testing::IsEmpty());
    ASSERT_TRUE(sandbox().markWithdrawalPaid(sandbox().userIds().front()));
    restart();
    EXPECT_EQ(balance("UserMoney"), 70);
    EXPECT_EQ(sandbox().balances(sandbox().userIds().front())["money"].asNumber(), 70);
    EXPECT_EQ(ordersStored(), 1u);
}

}  // namespace
}  // namespace qm
