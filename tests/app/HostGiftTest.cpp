/*
 * Lets the host report a won lucky card and follows the prize into balances, tools, saved flags
 * and screens. Prizes arrive as JSON text whose numbers may be written as numbers or as texts.
 * Both tests restart the game between steps, so what they check afterwards has been through the
 * save.
 */
#include "host/HelpFunc.h"
#include "player/save/SaveManager.h"
#include "support/game/GameTest.h"

namespace qm {
namespace {

using testing::Contains;
using testing::Not;

class HostGiftTest : public GameTest {
protected:
    // The host's answer must be set before the card is shown. The second of waiting gives the
    // prize time to arrive.
    void takeLuckyCard(const char* prize) {
        setHost({{"luckyCard", "success"}, {"luckyCardPrize", prize}});
        host().showLuackCard();
        wait(1);
    }
};

TEST_F(HostGiftTest, TheLuckyCardPrizeReachesBalancesAndToolsAndOutlastsARestart) {
    startAtHome();
    takeLuckyCard(R"({"coin":"30","money":0,"energy":2,"bomb":1,"directionalCues":"2","commonCues":3})");
    EXPECT_GT(SaveManager::getInstance().luckyCardTime, 0);
    EXPECT_THAT(journalOf("host", "call"), Contains("setClientMoneyPass"));

    quit();
    startAtHome();
    // The prize adds 30 coins and 2 energy, so 500 and 10 were there before. "directionalCues"
    // ends up as the tool "point" and "commonCues" as "random".
    EXPECT_EQ(balance("coin"), 530);
    EXPECT_EQ(balance("strength"), 12);
    EXPECT_EQ(state()["tools"], Value(Table{{"bomb", 1}, {"point", 2}, {"random", 3}}));
}

TEST_F(HostGiftTest, TheFirstMoneyOpensTheCashOutScreenAndFiveDollarsTheRatingPrompt) {
    put({{"userSheild", "1"}});
    startAtHome();
    takeLuckyCard(R"({"money":4.5})");
    EXPECT_TRUE(isOpen("Withdrawal"));
    EXPECT_EQ(saved("isFirstGetMoney"), "hasMoney");
    EXPECT_THAT(events("AFB"), Not(Contains("cash_filterrating_show")));

    quit();
    startAtHome();
    // Moves the clock five hours on before the next card. Its 0.5 brings the 4.5 from before the
    // restart to exactly 5, which must be enough for the prompt.
    run("clock", {{"add", 5 * 60 * 60}});
    takeLuckyCard(R"({"money":0.5})");
    EXPECT_FALSE(isOpen("Withdrawal"));
    EXPECT_TRUE(isOpen("EvaluateDialog"));
    EXPECT_EQ(saved("IsOpenEvaluate"), "1");
}

}  // namespace
}  // namespace qm
