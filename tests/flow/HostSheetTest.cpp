/*
 * Plays the game with the host's sheets switched on, where a tap or the back key has to answer
 * them. One test changes the scene under an open purchase, the other toggles the exit prompt.
 */
#include "host/HelpFunc.h"
#include "support/game/GameTest.h"

namespace qm {
namespace {

class HostSheetTest : public GameTest {
protected:
    void SetUp() override {
        setHost({{"sheets", true}});
        startAtHome();
    }
};

TEST_F(HostSheetTest, APurchaseIsCreditedOnceThoughTheSceneRestartsUnderIt) {
    const double coins = balance("coin");
    host().purchase("com.quill.word.puzzle.games.vorns.fun.250coins_0.99");
    host().setPurchaseState(ShopType::TYPE_IN_BUYING);
    wait(0.1);
    run("session", {{"kind", "kMain"}});
    wait(1);
    tap("HostSheet", "accept");
    wait(1);
    // Exact equality catches a lost purchase as well as one credited twice, which would add 2000.
    EXPECT_EQ(balance("coin"), coins + 1000);
}

TEST_F(HostSheetTest, TheBackKeyOpensTheExitPromptAndClosesItAgain) {
    for (const bool covered : {true, false}) {
        back();
        wait(1);
        EXPECT_EQ(host().isCoveringGame(), covered);
    }
    // Two presses leave one call, since the second press closes the prompt instead of asking
    // again.
    EXPECT_EQ(std::ranges::count(journalOf("host", "call"), "trackShowExitDialog"), 1);
}

}  // namespace
}  // namespace qm
