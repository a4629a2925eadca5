#include "player/save/SaveManager.h"
#include "support/game/GameTest.h"

namespace qm {
namespace {

class OlderShopTest : public GameTest {
protected:
    void startWithSale() {
        startAtHome();
        SaveManager::getInstance().saveSalesPackageActivedStateYes();
        SaveManager::getInstance().saveSalesPackageActivedTime();
    }
};

TEST_F(OlderShopTest, TheAdsOfferLeadsToTheShopWhichSellsAPackAndTheSale) {
    startWithSale();
    const double before = balance("coin");
    open("DontlikeadsDialog");
    tap("DontlikeadsDialog", "Button_go");
    wait(1);
    for (const char* button : {"pack_2/Button_buy", "LimitedSaleItemNode/Button"}) {
        tap("ShopDialog", button);
        wait(2);
    }
    EXPECT_EQ(balance("coin") - before, 720 + 960);
    EXPECT_EQ(saved("salesPackageActivedTime"), "0");
}

TEST_F(OlderShopTest, TheSaleOutlivesAFailedPaymentAndEndsWithAPaidOne) {
    startWithSale();
    const double before = balance("coin");
    open("SalesPackageDialog");
    EXPECT_EQ(textOf("SalesPackageDialog", "Text_discount"), "$ 3.98");
    for (const char* outcome : {"failure", "success"}) {
        setHost({{"store", outcome}});
        tap("SalesPackageDialog", "Button_buy");
        wait(2);
    }
    EXPECT_EQ(balance("coin") - before, 960);
    EXPECT_FALSE(isOpen("SalesPackageDialog"));

    open("SalesPackageDialog");
    wait(1);
    EXPECT_FALSE(isOpen("SalesPackageDialog"));
    EXPECT_EQ(saved("salesPackageActivedState"), "no");
}

}  // namespace
}  // namespace qm
