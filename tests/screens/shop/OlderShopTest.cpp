/*
 * Drives ShopDialog, SalesPackageDialog and the SalesBoxNode countdown by taps, then checks the
 * coin balance, the saved sale fields and the calls made to the host. Tests about the sale begin
 * with startWithSale, which brings the game up before it writes the sale into the save. A purchase
 * is answered later than its tap, so the tests wait before they read the balance.
 */
#include "driver/Probes.h"
#include "player/save/SaveManager.h"
#include "screens/shop/SalesPackage.h"
#include "support/game/GameTest.h"

namespace qm {
namespace {

class OlderShopTest : public GameTest {
protected:
    // Stamps the sale's start at the current time, so a countdown read right after this call still
    // shows the full 24:00:00.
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
    // The sale brings 960 coins on its own, as the next test shows, so pack_2 accounts for the
    // other 720.
    EXPECT_EQ(balance("coin") - before, 720 + 960);
    EXPECT_EQ(saved("salesPackageActivedTime"), "0");
}

TEST_F(OlderShopTest, TheSaleOutlivesAFailedPaymentAndEndsWithAPaidOne) {
    startWithSale();
    const double before = balance("coin");
    open("SalesPackageDialog");
    EXPECT_EQ(textOf("SalesPackageDialog", "Text_discount"), "$ 3.98");
    // The failure has to come first: the second tap needs the dialog still open, and a total of
    // 960 proves that the failed round paid nothing.
    for (const char* outcome : {"failure", "success"}) {
        setHost({{"store", outcome}});
        tap("SalesPackageDialog", "Button_buy");
        wait(2);
    }
    EXPECT_EQ(balance("coin") - before, 960);
    EXPECT_FALSE(isOpen("SalesPackageDialog"));

    // Once the sale has been bought, a reopened dialog closes by itself within the second.
    open("SalesPackageDialog");
    wait(1);
    EXPECT_FALSE(isOpen("SalesPackageDialog"));
    EXPECT_EQ(saved("salesPackageActivedState"), "no");
}

TEST_F(OlderShopTest, TheCountdownButtonOpensTheOfferAndHidesWhenItEnds) {
    startWithSale();
    auto* box = findScreen("LoginTopEntry")->addChild(Node::create<SalesBoxNode>());
    // Converts a world point into the parent's space, so the box lands at (100, 700) on screen
    // wherever its parent sits.
    box->setPosition(box->getParent()->convertToNodeSpace({100, 700}));
    EXPECT_EQ(textOf("LoginTopEntry", "SalesBoxNode/Text_1"), "24:00:00");
    tap("LoginTopEntry", "SalesBoxNode/Button_1");
    EXPECT_TRUE(isOpen("SalesPackageDialog"));

    // A day has 86400 seconds, so this puts the clock one second past the end. The direct update
    // makes the box notice it without waiting for a frame.
    run("clock", {{"add", 86401}});
    box->update(0);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(saved("salesPackageActivedState"), "no");
}

TEST_F(OlderShopTest, ADragOrAClosingShopSellsNothing) {
    startWithSale();
    open("ShopDialog");
    for (const char* button : {"pack_1/Button_buy", "LimitedSaleItemNode/Button"}) {
        const SceneNode& node = *findScreen("ShopDialog")->find(button);
        const Vec2 start = node.convertToWorldSpace(node.getContentSize().center());
        run("touch", {{"phase", "began"}, {"x", start.x}, {"y", start.y}});
        // The touch ends exactly where it began, so only this 20-unit move in between makes it a
        // drag and not a tap.
        run("touch", {{"phase", "moved"}, {"x", start.x + 20}, {"y", start.y}});
        run("touch", {{"phase", "ended"}, {"x", start.x}, {"y", start.y}});
    }
    tap("ShopDialog", "Button_close");
    // No wait after the close button, so this tap reaches the shop while it is closing.
    tap("ShopDialog", "LimitedSaleItemNode/Button");
    EXPECT_THAT(journalOf("host", "call"), testing::Not(testing::Contains("pay")));
}

TEST_F(OlderShopTest, APlayerShortOfCoinsWhoTriesToBuyNoneIsOfferedFreeHints) {
    startAtHome();
    SaveManager::getInstance().saveFreeHintsActivedState(true);
    // The buying round runs first, so the dialog opened by the other round cannot be mistaken for
    // its result.
    for (const bool buys : {true, false}) {
        open("ShopDialog", {{"desc", "hintCoinNotEnough"}});
        if (buys) tap("ShopDialog", "pack_1/Button_buy");
        wait(1);
        tap("ShopDialog", "Button_close");
        wait(1);
        EXPECT_EQ(isOpen("StimulateVedioNoteDialog"), !buys);
    }
}

}  // namespace
}  // namespace qm
