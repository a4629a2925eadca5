/*
 * Tests the pure functions that decide on ads, with the rule, the configuration and the player's
 * situation passed in as plain values. No game has to run, so each case can spell out just the
 * fields that matter and leave the others at their defaults. Rule texts, positions, channels and
 * the delay of timed ads are checked in turn.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/Types.h"
#include "flow/ads/AdRules.h"

namespace qm {
namespace {

namespace position = kType::kADSPosition;

TEST(AdRules, TheDefaultRuleThinsAdsOutInTheFirstLevels) {
    std::vector<int> levels;
    for (int level = 1; level <= 20; ++level) {
        if (levelRuleShowsAd(ADSInfo::kDefaultLevelRule, level)) levels.push_back(level);
    }
    EXPECT_THAT(levels, testing::ElementsAre(4, 6, 9, 11, 14, 17, 18, 19, 20));
    // The rule has an end, and a level beyond it shows no ad.
    EXPECT_FALSE(levelRuleShowsAd(ADSInfo::kDefaultLevelRule, 2001));
    EXPECT_TRUE(levelRuleShowsAd("{9,2,2}", 3));
    // Empty text, a zero in the middle, too few numbers or a missing brace all mean no ad.
    for (const char* broken : {"", "{9,0,1}", "{9}", "9,1,0", "{9,1,0"})
        EXPECT_FALSE(levelRuleShowsAd(broken, 3)) << broken;
}

TEST(AdRules, EachPositionReadsItsOwnEntry) {
    const ADSInfo config{.settingMusic = 1, .normalSection = {"", "{9,1,0}", ""}};
    // The second day reads the second entry of normalSection, which shows an ad at level 3. The
    // third day reads the third entry, which is empty, and without a played level there is nothing
    // to show either.
    EXPECT_TRUE(positionShowsAd(position::clearLevelNormal, config, {.secondDay = true, .playedLevelNumber = 3}));
    EXPECT_FALSE(positionShowsAd(position::clearLevelNormal, config, {.thirdDay = true, .playedLevelNumber = 3}));
    EXPECT_FALSE(positionShowsAd(position::clearLevelNormal, config, {.secondDay = true}));
    EXPECT_TRUE(positionShowsAd(position::clearLevelChallenge, config, {.challengesPassedToday = 5}));
    EXPECT_FALSE(positionShowsAd(position::clearLevelChallenge, config, {}));
    EXPECT_TRUE(positionShowsAd(position::dailyBonusLevel, config, {.dailyBonusClaims = 3}));
    EXPECT_TRUE(positionShowsAd(position::switchMusic, config, {}));
    // Sound has its own field, so settingMusic = 1 does not switch it on.
    EXPECT_FALSE(positionShowsAd(position::switchSound, config, {}));
    EXPECT_FALSE(positionShowsAd(position::shuffleCount, config, {}));
}

TEST(AdRules, AReturningPlayerIsSparedUntilEnoughLevelsArePassed) {
    const ADSInfo config{.bannerSection4G = 3, .bannerSectionWIFI = 3, .normalSectionWIFI = 3, .normalSection4G = 3};
    // With a threshold of 3, two passed levels are too few on the second day if the player is on
    // cellular or starts for the first time that day. Without either condition, or on another day,
    // the threshold does not count. A player who wants no ads gets none.
    const std::pair<AdAudience, bool> cases[] = {
        {{.secondDay = true, .cellular = true, .levelsPassed = 2}, false},
        {{.secondDay = true, .cellular = true, .levelsPassed = 3}, true},
        {{.secondDay = true, .firstStartOfDay = true, .levelsPassed = 2}, false},
        {{.secondDay = true}, true},
        {{.firstStartOfDay = true, .cellular = true}, true},
        {{.wantsAds = false}, false},
    };
    // Each case is copied, so the section IDs can be filled in although the table is const.
    for (int row = 0; auto [player, allowed] : cases) {
        player.playedSectionID = player.newestSectionID = 100101;
        EXPECT_EQ(interstitialIsAllowed(kPositionAdChannel, config, player), allowed) << row;
        // The splash channel ignores the threshold and follows wantsAds alone.
        EXPECT_EQ(interstitialIsAllowed(kSplashAdChannel, config, player), player.wantsAds) << row;
        EXPECT_EQ(bannerIsAllowed(config, player), allowed) << row;
        ++row;
    }
    // The newest section, 100105, still lies before the switch at 100201, so the shuffle channel
    // is refused.
    EXPECT_FALSE(
        interstitialIsAllowed(kShuffleAdChannel, {.normalSectionSwitch = 100201}, {.newestSectionID = 100105}));
}

TEST(AdRules, TimedAdsComeSoonerWithMoreCash) {
    const char* config = R"({"organic":{"closeresult_inter_freeze_time_old":7}})";
    // Below 30 the delay is 120 whatever the configuration says. From 30 on the configured 7
    // counts, or 90 if the text cannot be parsed, and at 40 the delay is 5 although the same 7 is
    // configured.
    EXPECT_EQ(timedAdDelay(29.99, config), 120);
    EXPECT_EQ(timedAdDelay(30, config), 7);
    EXPECT_EQ(timedAdDelay(30, "{"), 90);
    EXPECT_EQ(timedAdDelay(40, config), 5);
}

}  // namespace
}  // namespace qm
