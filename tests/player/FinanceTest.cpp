/*
 * Checks how gains, spending and purchases change the balances, what is saved and which calls the
 * host receives. Tests set the host's answers, let the managers update and then compare the saved
 * values, the toasts and the recorded calls. A restart between them shows that a balance comes
 * from the save and not from memory.
 */
#include "player/PlayerTest.h"
#include "player/finance/ShopData.h"

namespace qm {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

class FinanceTest : public PlayerTest {
protected:
    FinanceTest() { load({{"coin", "0"}}); }

    // The answer for getIsInshop names the shop: 1 looks the product up in ShopData, 0 among the
    // packages. The second update must find the purchase already settled, or the 3500 coins would
    // become 7000.
    void completePurchase(int shop, std::string_view sku) {
        answer("getIsInshop", shop);
        answer("getPurchaseSKU", sku);
        run->host.setPurchaseState(ShopType::TYPE_BUY_SUC);
        finance().update(0);
        finance().update(0);
        frame();
    }
};

TEST_F(FinanceTest, GainsAndSpendsAreSavedAnnouncedAndCounted) {
    std::vector<double> announced;
    run->ui.events.addEventListener(kType::kEvent::kFinanceUpdate, run->host,
                                    [&](const Value& data) { announced.push_back(data["financeNum"].asNumber()); });
    // A negative gain is ignored: it is neither announced nor counted.
    finance().addValueByFinanceType(kCoin, -3);
    finance().addValueByFinanceType(kCoin, 499);
    EXPECT_THAT(hostCalls, Not(Contains(StartsWith("coin_over_"))));
    // Goes from 499 to 9500 and so passes nine thousands in one step, yet only the highest, 9000,
    // is reported.
    finance().addValueByFinanceType(kCoin, 9001);
    EXPECT_THAT(hostCalls, Contains(StartsWith("coin_over_")).Times(1));
    EXPECT_THAT(hostCalls, Contains("coin_over_9000"));
    finance().subValueByFinanceType(kCoin, 10000);

    EXPECT_THAT(announced, ElementsAre(499, 9500, 0));
    // Spending 10000 out of 9500 stops at 0, while the sum of spending counts the full 10000.
    expectSaved({{"coin", "0"}, {"coin_sum", "9500"}, {"dayCoinCount", "9500"}, {"coin_consumesum", "10000"}});
}

TEST_F(FinanceTest, FullEnergyRestartsItsClockAndIsNotCapped) {
    finance().subValueByFinanceType(kStrength, 2);
    save().setAddStrangthTimes(100);
    // Energy goes from 8 to 9, still below the maximum of 10, so the clock keeps its 100. The next
    // gain leads to 14, which clears the clock and is kept whole.
    finance().addValueByFinanceType(kStrength, 1);
    expectSaved({{"AddStrangthTime", "100"}, {"strenthNum", "2"}});
    finance().addValueByFinanceType(kStrength, 5);
    expectSaved({{"AddStrangthTime", "0"}, {"strength", "14"}});
}

TEST_F(FinanceTest, CentsAddUpAndFiveDollarsAskForARatingOnce) {
    newRun(DeviceLanguage::kEnglish, Platform::kIPhone);
    load();
    // A tenth has no exact binary form, so fifty of them need not add up to exactly 5. The balance
    // must still be enough for a cost of 5.
    for (int dime = 0; dime < 50; ++dime) finance().addValueByFinanceType(kMoney, 0.1);
    EXPECT_TRUE(finance().isEnoughForCost(kMoney, 5));
    finance().addValueByFinanceType(kMoney, 0.35);
    EXPECT_THAT(hostCalls, Contains("gotoScore").Times(1));
    // The second value counts the gains and not the dollars: fifty dimes and the last 0.35 make
    // 51.
    expectSaved({{"UserMoney", "5.35"}, {"cash_get_sum", "51"}});
    EXPECT_TRUE(save().getFirstGetMoney()) << "cash features are off";
}

TEST_F(FinanceTest, EitherShopCreditsWhatTheStoreNames) {
    completePurchase(1, ShopData[1].sku);
    EXPECT_EQ(balance(kCoin), 3500);
    EXPECT_EQ(save().getMoneyBuyTime(), 0);

    completePurchase(0, ShopPackageData[0].sku);
    // Only the package sets the time of purchase, since it was still 0 after the coins.
    EXPECT_EQ(save().getMoneyBuyTime(), clock.now());
    EXPECT_THAT(hostCalls, Contains("home_shop_window_button_success").Times(1));
    EXPECT_THAT(toasts, ElementsAre("Gold coins purchased successfully", "Gold package purchased successfully"));

    restart();
    // The 3500 coins from before and 6000 from the package, read back from the save.
    EXPECT_EQ(balance(kCoin), 9500);
    EXPECT_EQ(balance(kStrength), 15);
    EXPECT_THAT((std::array{save().getRandomTool(), save().getPointTool(), save().getBombTool()}),
                ElementsAre(2, 2, 2));
}

TEST_F(FinanceTest, AnUnknownProductIsNoSuccess) {
    completePurchase(0, "com.example.other");
    completePurchase(1, "");
    // The purchase is settled although nothing was credited, so it is not looked up again on each
    // update.
    EXPECT_EQ(run->host.getPurchaseState(), ShopType::TYPE_DONE);
    EXPECT_EQ(balance(kCoin), 0);
    EXPECT_EQ(save().getMoneyBuyTime(), 0);
    EXPECT_THAT(toasts, IsEmpty());
    EXPECT_THAT(hostCalls, Not(Contains("home_shop_window_button_success")));
}

TEST_F(FinanceTest, OnlyOnePendingRewardIsCreditedARun) {
    RemoteManager& remote = RemoteManager::getInstance();
    // Stands in for the reward's flight and lands it at once, which is when the balance is
    // credited.
    remote.rewardArrived.connect(remote, [](kType::kFinance, double, const std::function<void()>& land) { land(); });
    answer("getRewardCoin", 30);
    answer("getRewardMoney", 1);
    remote.update(0);
    // Both rewards are pending, but this second update must add neither the dollar nor another 30
    // coins.
    remote.update(0);
    EXPECT_EQ(balance(kCoin), 30);
    EXPECT_EQ(balance(kMoney), 0);
}

}  // namespace
}  // namespace qm
