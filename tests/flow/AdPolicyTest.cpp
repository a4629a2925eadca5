/*
 * Runs the started game and checks when it asks the host for ads and how it takes in the server's
 * replies. Requests to the host are read from the journal, while settings are read from the save
 * data or through the getters that use them. The rules themselves are tested without a game
 * elsewhere; here they are met through the functions that the game calls.
 */
#include "flow/SceneManager.h"
#include "flow/ads/AdPolicy.h"
#include "flow/ads/RemoteConfig.h"
#include "flow/ads/TableInnerAdShow.h"
#include "player/finance/FinanceManager.h"
#include "player/save/SaveManager.h"
#include "support/game/GameTest.h"

namespace qm {
namespace {

using testing::ElementsAre;

class AdPolicyTest : public GameTest {
protected:
    void SetUp() override {
        run("start");
        wait(1);
        // Host calls made during the start would otherwise be counted by the tests.
        clearJournal();
    }
    long callsOf(const char* call) { return std::ranges::count(journalOf("host", "call"), call); }
    static SaveManager& save() { return SaveManager::getInstance(); }
    static RemoteConfig& remote() { return RemoteConfig::getInstance(); }
};

TEST_F(AdPolicyTest, TheLevelThatWasStartedDecidesTheLevelClearAd) {
    // Of these three levels the default rule picks only 4, hence a single request.
    for (const int level : {3, 4, 5}) {
        AdPolicy::getInstance().onLevelStart(100100 + level, level);
        showInterADS(kType::kADSPosition::clearLevelNormal);
    }
    EXPECT_EQ(callsOf("showAdsByID"), 1);
    EXPECT_EQ(saved("_strShowBannerAdRealState"), "show");
}

TEST_F(AdPolicyTest, TheTimedAdNeedsCashAndRestartsItsCounter) {
    FinanceManager& finance = FinanceManager::getInstance();
    SceneManager::getInstance()._showAdTime = 120;
    // One cent below the amount needed, with the time counter already at 120.
    finance.setValueByFinanceType(kType::kFinance::kMoney, 4.99);
    showAdFunc();
    EXPECT_EQ(callsOf("showADInter"), 0);
    finance.setValueByFinanceType(kType::kFinance::kMoney, 5);
    showAdFunc();
    // The ad just shown has restarted the counter, so this call must stay without effect.
    showAdFunc();
    EXPECT_EQ(callsOf("showADInter"), 1);
}

TEST_F(AdPolicyTest, TheBannerShowsFromTheHostsLevelOn) {
    // Level 2 is still ahead of this player and level 1 is reached, so only the second setting
    // shows the banner.
    setHost({{"getBannerLevel", 2}});
    EXPECT_FALSE(showADBanner());
    setHost({{"getBannerLevel", 1}});
    EXPECT_TRUE(showADBanner());
}

TEST_F(AdPolicyTest, TheServersRepliesReachTheConfiguration) {
    // Values that the checks below would reject, so that they can pass only if the replies really
    // arrive and overwrite them.
    save()._ADSInfo.shuffle = -1;
    save()._freeHintCoinNum = {0, 0};
    remote().requestADSInfo();
    remote().requestCoinInfo();
    wait(0.2);
    EXPECT_GT(getShuffleAdInterval(), 0);
    EXPECT_GT(save()._freeHintCoinNum[0], 0);
}

TEST_F(AdPolicyTest, AnAdReplyReplacesOnlyItsOwnFields) {
    // "often" is no number, so the shuffle interval keeps its 10, while the usable fields of the
    // same reply are taken over.
    remote().responseADSInfo(
        Table{{"settingSound", 1}, {"shuffle", "often"}, {"freeHitSection", 100201}, {"rewardVideoOverLevel", 0}});
    showInterADS(kType::kADSPosition::switchSound);
    EXPECT_THAT(journalOf("host", "call"), ElementsAre("LoadRewardVideo", "showAdsByID"));
    EXPECT_EQ(getShuffleAdInterval(), 10);
    EXPECT_EQ(save()._ADSInfo.freeHitSection, 100201);
}

TEST_F(AdPolicyTest, CoinValuesOfTheWrongShapeAreIgnored) {
    // Lists come as text, with or without braces. These good values go first, so a wrong one that
    // got through would show up as a change.
    remote().responseCoinInfo(Table{{"videoGold", "{5,9}"}, {"dailyBonus", "7,8"}, {"extraWords", "{3}"}});
    for (const char* wrong : {"{9,\"x\"}", "{{1,2},3}", "{-1,4}", "{1.5,2}", "{1,1e30}", "{", ""}) {
        remote().responseCoinInfo(Table{{"videoGold", wrong}, {"dailyBonus", wrong}});
    }
    // Proper lists, but not a range from low to high: one is reversed, one too short and one too
    // long. They are sent for videoGold alone, as the other entries are plain lists.
    for (const char* noRange : {"{9,5}", "{4}", "{1,2,3}"}) remote().responseCoinInfo(Table{{"videoGold", noRange}});

    EXPECT_THAT(save()._freeHintCoinNum, ElementsAre(5, 9));
    // Day 2 reads the second entry of "7,8". Day 3 is past the end and gets the fallback passed
    // in, 80.
    EXPECT_EQ(remote().getDailyBonusCoins(2, 60), 8);
    EXPECT_EQ(remote().getDailyBonusCoins(3, 80), 80);
    EXPECT_EQ(remote().getExtraWordsCoins(1, 50), 3);
}

TEST_F(AdPolicyTest, TheTableOfLevelAdsFollowsTheDefaultRuleToItsLastRow) {
    EXPECT_FALSE(TableInnerAdShow::find(100101).value().show);
    EXPECT_TRUE(TableInnerAdShow::find(100104).value().show);
    EXPECT_EQ(TableInnerAdShow::find(109406).value().ChapterID, 94);
    // 109406 is the last row, so the ID after it finds nothing.
    EXPECT_FALSE(TableInnerAdShow::find(109407));
}

}  // namespace
}  // namespace qm
