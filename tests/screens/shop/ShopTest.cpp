/*
 * Buys from the GameShopNew page and the GameShop dialog and compares each gain with the catalogue
 * tables, then follows the BillingExit offer that appears when a shop is closed. Most checks go
 * through gainFrom, which taps, waits and returns the change in balance. The setHost answers steer
 * how the store, the video and the crediting of a purchase turn out.
 */
#include "engine/widgets/ScrollView.h"
#include "flow/SceneManager.h"
#include "host/Platform.h"
#include "player/finance/ShopData.h"
#include "support/game/GameTest.h"
#include "ui/Screen.h"
#include "ui/UIManager.h"

namespace qm {
namespace {

using testing::Contains;

class ShopTest : public GameTest {
protected:
    /// The coins that a tap has brought once the store or the video has answered.
    double gainFrom(const std::string& screen, const std::string& button, double seconds = 2) {
        const double before = balance("coin");
        tap(screen, button);
        wait(seconds);
        return balance("coin") - before;
    }

    // Moves the list straight to an offset instead of simulating a drag, so no touch can hit a
    // button on the way.
    void scrollPage(float offset) {
        UIManager::getInstance()
            .getLayerByName("GameShopNew")
            ->find<ScrollView>("ScrollView_2")
            ->scrollToOffset(offset);
    }
};

TEST_F(ShopTest, ThePageSellsTheWholeCatalogue) {
    startAtHome();
    open("GameShopNew");
    tap("GameShopNew", "btnMore");
    EXPECT_FALSE(isVisible("GameShopNew", "btnMore"));
    for (int index = 0; index < 4; ++index) {
        // Each bundle gets another 300 units of scrolling, from 0 for bundle_1 to 900 for
        // bundle_4. Widget names count from 1 and table rows from 0, hence the index + 1.
        scrollPage(index * 300);
        EXPECT_EQ(gainFrom("GameShopNew", "bundle_" + std::to_string(index + 1) + "/buyBtn"),
                  ShopPackageData[index].coin);
    }
    scrollPage(2000);
    for (int index = 0; index < 6; ++index) {
        EXPECT_EQ(gainFrom("GameShopNew", "pack_" + std::to_string(index + 1) + "/buyBtn_0"), ShopData[index].coin);
    }
    // The label has to keep up with all ten purchases made while the page stayed open.
    EXPECT_EQ(textOf("GameShopNew", "goldNum"), numberText(balance("coin")));
    tap("GameShopNew", "ButtonBack");
    EXPECT_FALSE(isOpen("GameShopNew"));
    EXPECT_TRUE(isOpen("BillingExit"));
}

TEST_F(ShopTest, TheDialogSellsEveryPackAndAFailureChangesNothing) {
    // The host names a price for the first sku only, so text1 shows that text while text4 shows
    // $9.99.
    setHost({{"getPrice", Table{{std::string(ShopData[0].sku), "1,09 €"}}}});
    startAtHome();
    open("GameShop");
    EXPECT_EQ(textOf("GameShop", "text1"), "1,09 €");
    EXPECT_EQ(textOf("GameShop", "text4"), "$9.99");
    for (int index = 0; index < 6; ++index) {
        EXPECT_EQ(gainFrom("GameShop", "btn_" + std::to_string(index + 1)), ShopData[index].coin);
    }
    setHost({{"store", "failure"}});
    EXPECT_EQ(gainFrom("GameShop", "btn_1"), 0);
    tap("GameShop", "close_img");
    waitFor("BillingExit", 2);
}

TEST_F(ShopTest, AnUncreditedPurchaseSurvivesAnotherTap) {
    // While the host answers -1, a purchase is not credited, so btn_6 brings nothing yet. The
    // coins arrive after the answer changes to 0, and the balance taken before the first tap lets
    // the final check cover both taps.
    setHost({{"getIsInshop", -1}});
    startAtHome();
    open("GameShop");
    const double before = balance("coin");
    EXPECT_EQ(gainFrom("GameShop", "btn_6"), 0);
    tap("GameShop", "btn_1");
    setHost({{"getIsInshop", 0}});
    wait(2);
    EXPECT_EQ(balance("coin") - before, 72000);
}

TEST_F(ShopTest, ARestartLeavesNoOfferBehind) {
    startAtHome();
    open("GameShop");
    // Leaves the shop by a session change and not by its close button; the four seconds give a
    // late offer time to show up.
    SceneManager::getInstance().gotoSession(kType::kSession::kMain);
    wait(4);
    EXPECT_FALSE(isOpen("BillingExit"));
}

TEST_F(ShopTest, FreeCoinsArePaidForAVideoOrAfterTheWaitForOne) {
    startAtHome();
    open("BillingExit");
    EXPECT_EQ(gainFrom("BillingExit", "btn_img"), 100);
    EXPECT_THAT(events("AFB"), Contains("home_coin_ads_success"));

    setHost({{"video", "none"}});
    open("BillingExit");
    // Without a video the same 100 coins come after a delay, which the 34 seconds outlast. The
    // event logged is then the fail one, although the player is paid.
    EXPECT_EQ(gainFrom("BillingExit", "btn_img", 34), 100);
    EXPECT_THAT(events("AFB"), Contains("home_coin_ads_fail"));

    open("BillingExit");
    EXPECT_EQ(gainFrom("BillingExit", "close_img"), 0);
}

TEST_F(ShopTest, TheOfferWallOpensAndTheDialogItselfPaysNothing) {
    startAtHome();
    open("BillingExit");
    // With zero seconds the balance is read straight after the tap, and the dialog must already be
    // closed by then.
    EXPECT_EQ(gainFrom("BillingExit", "btn_img2", 0), 0);
    EXPECT_FALSE(isOpen("BillingExit"));
    EXPECT_THAT(events("AFB"), Contains("home_coin_task_click"));
    EXPECT_THAT(journalOf("host", "call"), Contains("showIntegralwall"));
}

TEST_F(ShopTest, OnANotchedPhoneTheListEndsAtTheBottomAndDiamondModeHasNoWall) {
    options.game.platform = *parsePlatform("iphone");
    setHost({{"checkIsIphoneX", 1}});
    startAtHome();
    open("GameShopNew");
    tap("GameShopNew", "btnMore");
    // The second number of the box is the list's lower edge, which has to lie within half a unit
    // of the screen's bottom at 0.
    EXPECT_NEAR(widget("GameShopNew", "ScrollView_2")["box"].asTable().items()[1].asNumber(), 0, 0.5);
    tap("GameShopNew", "ButtonBack");
    wait(1);
    // Only the wall's button is hidden here; the video button beside it still pays its 100 coins.
    EXPECT_FALSE(isVisible("BillingExit", "btn_img2"));
    EXPECT_EQ(gainFrom("BillingExit", "btn_img"), 100);
}

}  // namespace
}  // namespace qm
