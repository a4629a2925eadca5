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
    sandbox().setOrderStoringDelay(kDoubtSeconds + 15);
    choose("Button_12");
    interfere("PUT", HttpInterception::loseReply());
    submit();
    stopInterfering();
    wait(kDoubtSeconds + 1);
    readOrders();
    EXPECT_EQ(requestsKept(), std::vector<std::string>{"failed"});

    run("clock", {{"add", WithdrawalBook::kLateOrderMillis / 1000 + 3600}});
    readOrders();
    EXPECT_EQ(ordersStored(), 1u);
    EXPECT_EQ(balance("UserMoney"), 120) << "an order this late was made elsewhere";
    EXPECT_THAT(requestsKept(), testing::IsEmpty());
}

}  // namespace
}  // namespace qm
