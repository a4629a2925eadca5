/*
 * Checks when the game offers a cash box and how the amounts behind it are read from the host. The
 * gate looks at saved progress, the day's counter and host settings, and it reports the reason for
 * a refusal as an event. Each configuration is given as JSON text, and its damaged or missing
 * parts are replaced one by one.
 */
#include "flow/cash/CashBoxGate.h"
#include "flow/cash/CashConfig.h"
#include "player/save/SaveManager.h"
#include "support/game/GameTest.h"

namespace qm {
namespace {

using testing::ElementsAre;

class CashBoxGateTest : public GameTest {
protected:
    void SetUp() override {
        run("start");
        wait(1);
    }
    static SaveManager& save() { return SaveManager::getInstance(); }
    // The first chapter has five levels, so the first section of chapter 2 is the sixth level.
    static void reachSixthLevel() { save().unlockNextSection(SectionRef{2, 100201}); }
};

TEST_F(CashBoxGateTest, EachRefusalNamesItsReason) {
    setHost({{"getbox_limit", 3}});
    clearJournal();
    EXPECT_FALSE(isCanShowCashReward());
    reachSixthLevel();
    // Three boxes at a limit of 3 are still allowed. Only the fourth, added further down, goes
    // over it.
    save().addDayCashShowCount(3);
    EXPECT_TRUE(isCanShowCashReward());
    save().setLevelOpenMoneyReward(1);
    EXPECT_FALSE(isCanShowCashReward());
    // Earlier reasons stay in force while new ones are added, so the test also fixes the order of
    // the checks: the host's switch is asked before the level's own mark, and the day's limit
    // before both.
    setHost({{"getbox_show_android", 0}});
    EXPECT_FALSE(isCanShowCashReward());
    save().addDayCashShowCount(1);
    EXPECT_FALSE(isCanShowCashReward());

    auto sent = events("AFB");
    // This event comes four times in between. Taking it out leaves one reason for each refusal, in
    // order.
    EXPECT_EQ(std::erase(sent, "level6_getSheild_0"), 4);
    EXPECT_THAT(sent, ElementsAre("openBoxLevel", "levelOpenMoneyReward", "getbox_show_android", "getDayCashShowMax"));
}

TEST_F(CashBoxGateTest, ThreeUntakenBoxesKeepThemAwayForFiveLevels) {
    reachSixthLevel();
    save().setCloseWordRewardCount(3);
    // Levels 2 and 5 are asked about twice. Counting calls instead of levels would end the pause
    // at level 5, not after it.
    for (const int level : {1, 2, 2, 3, 4, 5, 5, 6, 7}) {
        save().openLevelId = 100200 + level;
        EXPECT_EQ(isCanShowCashReward(), level > 5) << level;
    }
}

TEST_F(CashBoxGateTest, HostConfigurationsFallBackPieceByPiece) {
    // Three kinds of damage: text cut short, an object with one field missing, and an array where
    // an object is expected. The zero for coin_reward is a real value and is kept.
    setHost({{"getMoneyLimit", "{"}, {"getLevelCoinReward", R"({"coin_reward":0})"}, {"getRewardConfig", "[1]"}});
    EXPECT_EQ(getDayMoneyCount(), 35);
    EXPECT_DOUBLE_EQ(moneyCapOfDay(getMoneyLimit(), 20), 47.4);
    EXPECT_EQ(getLevelCoinReward().coin_reward, 0);
    EXPECT_EQ(getLevelCoinReward().coin_level_num, 100);
    EXPECT_TRUE(getRewardConfig().isNil());

    // Negative numbers are replaced by the defaults 100 and 5, while the zero in the next setting
    // is accepted as given.
    setHost({{"getLevelCoinReward", R"({"coin_level_num":-500,"brilliance_coin":-10})"}});
    EXPECT_EQ(getLevelCoinReward().coin_level_num, 100);
    EXPECT_EQ(getLevelCoinReward().brilliance_coin, 5);
    setHost({{"getLevelCoinReward", R"({"coin_level_num":0,"brilliance_coin":2})"}});
    EXPECT_EQ(getLevelCoinReward().coin_level_num, 0);
    EXPECT_EQ(getLevelCoinReward().brilliance_coin, 2);

    setHost({{"getMoneyLimit", R"({"limits":[1,2]})"}});
    EXPECT_EQ(moneyCapOfDay(getMoneyLimit(), 0), 1);
    // Day 7 is past the end of the two limits, so the last one holds.
    EXPECT_EQ(moneyCapOfDay(getMoneyLimit(), 7), 2);
}

}  // namespace
}  // namespace qm
