/*
 * Plays two dialogs that offer a theme: a gift that can be taken or put off, and a shop offer with
 * a free try and a paid package. Each test enters a level, acts by taps, and checks what was
 * saved, paid or logged. A theme change runs behind a curtain, so the tests wait kCurtainSeconds
 * before they check that it has opened again.
 */
#include "ThemeTest.h"
#include "driver/Probes.h"
#include "player/finance/FinanceManager.h"
#include "screens/themes/ChristmasBoxNode.h"

namespace qm {
namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr const char* kGift = "ThemeBeGivenDialog";
constexpr const char* kOffer = "ChristmasShopDialog";

using ThemeGiftTest = ThemeTest;
using ChristmasOfferTest = ThemeTest;

TEST_F(ThemeGiftTest, ChangeSwitchesToTheTheme) {
    startInLevel();
    open(kGift, {{"themeID", 13}});
    EXPECT_EQ(textOf(kGift, "Text_theme_1"), "Tiramisu");
    tap(kGift, "Button_change");
    wait(kCurtainSeconds);

    EXPECT_EQ(saved("curThemeID"), "13");
    EXPECT_FALSE(isOpen(kGift));
    EXPECT_FALSE(isOpen("TranslateLayer"));
}

TEST_F(ThemeGiftTest, ChangeDoesNothingOnceLaterIsPressed) {
    startInLevel();
    open(kGift, {{"themeID", 13}});
    tap(kGift, "Button_later");
    // No wait comes between the taps. The tap command must succeed, so the dialog has to be there
    // still to take this one.
    tap(kGift, "Button_change");
    EXPECT_FALSE(isOpen("TranslateLayer"));
    wait(kCurtainSeconds);

    EXPECT_EQ(saved("curThemeID"), "1");
    EXPECT_FALSE(isOpen(kGift));
}

TEST_F(ThemeGiftTest, TheCurtainOpensEvenIfTheDialogHasGone) {
    startInLevel();
    open(kGift, {{"themeID", 7}});
    tap(kGift, "Button_change");
    // Taken away while the change is under way, so the rest of it cannot lean on the dialog.
    findScreen(kGift)->removeFromParent();
    wait(kCurtainSeconds);

    EXPECT_EQ(saved("curThemeID"), "7");
    EXPECT_FALSE(isOpen("TranslateLayer"));
}

TEST_F(ChristmasOfferTest, TheBoxOpensTheOfferAndTryingIsFree) {
    startInLevel();
    findScreen("DesktopUILayer")->addChild(Node::create<ChristmasBoxNode>())->setPosition({90, 640});
    tap("DesktopUILayer", "Button_1");
    wait(1);
    tap(kOffer, "Button_try");
    wait(kCurtainSeconds);

    EXPECT_EQ(saved("curThemeID"), "11");
    EXPECT_FALSE(isOpen(kOffer));
    // Only records made since startInLevel() count, and ElementsAre also fixes their order: the
    // shop opening, then the theme.
    EXPECT_THAT(logRecords(), ElementsAre(isRecord("OpenShop", ",2"), isRecord("SelectTheme", ",11,")));
    open(kOffer);
    EXPECT_FALSE(isVisible(kOffer, "Button_try"));
}

TEST_F(ChristmasOfferTest, OnlyAPaidPackageIsDeliveredAlsoAfterTheDialogHasGone) {
    setHost({{"store", "failure"}});
    startInLevel();
    open(kOffer);
    tap(kOffer, "Button_buy");
    EXPECT_EQ(FinanceManager::getInstance()._tWaitingForPaidInfo.id, 100);
    EXPECT_TRUE(isOpen("WaitingLayer"));
    wait(1);
    EXPECT_EQ(balance("coin"), 500);
    EXPECT_FALSE(isOpen("WaitingLayer"));

    setHost({{"store", "success"}});
    tap(kOffer, "Button_buy");
    findScreen(kOffer)->removeFromParent();
    wait(1);
    // The failed purchase added nothing, so one delivery makes 500 + 960 = 1460. The journal still
    // holds a "pay" call for each of the two tries.
    EXPECT_EQ(balance("coin"), 500 + 960);
    EXPECT_THAT(journalOf("host", "call"), Contains("pay").Times(2));

    open(kOffer);
    EXPECT_TRUE(isVisible(kOffer, "purchased"));
    EXPECT_FALSE(isVisible(kOffer, "Button_buy"));
}

TEST_F(ChristmasOfferTest, TheDesktopDeliversWithoutAStore) {
    // Must come before startInLevel(), whose first command opens the game with these options.
    options.game.platform = Platform::kDesktop;
    startInLevel();
    open(kOffer);
    // No wait follows, so the delivery has to be complete when the tap returns.
    tap(kOffer, "Button_buy");

    EXPECT_EQ(balance("coin"), 500 + 960);
    EXPECT_EQ(saved("christmasPackagePurchasedState"), "yes");
}

}  // namespace
}  // namespace qm
