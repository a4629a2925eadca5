/*
 * Plays one journey on four platforms: at home, inside a level and on its result screen, a coin
 * counter opens each of the two shops in turn. The stages build on one another, as GameWinDialog
 * is reached only by solving the level entered before.
 */
#include "host/Platform.h"
#include "support/game/LevelTest.h"

namespace qm {
namespace {

class ShopOpenersTest : public LevelTest, public testing::WithParamInterface<const char*> {
protected:
    /// Buys once in each shop through a coin counter, and declines the offer that follows.
    void buyThrough(const char* screen, const char* counter) {
        SCOPED_TRACE(screen);
        const double before = balance("coin");
        for (const bool page : {true, false}) {
            const char* shop = page ? "GameShopNew" : "GameShop";
            // The host's answer decides which shop the counter opens, 1 for GameShopNew and 0 for
            // GameShop, so it must be set before the tap.
            setHost({{"getIsInshop", page ? 1 : 0}});
            tap(screen, counter);
            wait(1);
            tap(shop, page ? "bundle_1/buyBtn" : "btn_2");
            wait(2);
            tap(shop, page ? "ButtonBack" : "close_img");
            wait(2);
            tap("BillingExit", "close_img");
            wait(1);
        }
        // The two purchases add up to 9500 coins, so the declined BillingExit must have added
        // nothing.
        EXPECT_EQ(balance("coin") - before, 6000 + 3500);
    }
};

TEST_P(ShopOpenersTest, BothShopsSellFromHomeALevelAndItsResult) {
    options.game.platform = *parsePlatform(GetParam());
    startAtHome();
    buyThrough("LoginTopEntry", "btn_gold");
    enterLevel(100102);
    wait(4);
    buyThrough("DesktopUILayer", "coin_btn");
    solveLevel();
    wait(5);
    buyThrough("GameWinDialog", "coin_btn");
}

INSTANTIATE_TEST_SUITE_P(Platforms, ShopOpenersTest, testing::Values("android", "iphone", "ipad", "desktop"));

}  // namespace
}  // namespace qm
