#include "host/HelpFunc.h"
#include "player/save/SaveManager.h"
#include "support/game/GameTest.h"

namespace qm {
namespace {

using testing::Contains;

class HostGiftTest : public GameTest {
protected:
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
    EXPECT_EQ(balance("coin"), 530);
    EXPECT_EQ(balance("strength"), 12);
    EXPECT_EQ(state()["tools"], Value(Table{{"bomb", 1}, {"point", 2}, {"random", 3}}));
}

}  // namespace
}  // namespace qm
