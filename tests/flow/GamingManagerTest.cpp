/*
 * Follows the player from level to level through the manager that holds the current section: what
 * comes before and after, what a clear pays, where bad requests end and which music plays. Tests
 * enter a level first, since the manager's answers refer to the section loaded last. Saved values,
 * open layers and the journal then show the effects.
 */
#include "flow/Curtain.h"
#include "flow/GamingManager.h"
#include "player/finance/FinanceManager.h"
#include "player/save/SaveManager.h"
#include "support/game/LevelTest.h"
#include "ui/AudioManager.h"

namespace qm {
namespace {

using kType::kMode;

struct Gaming : LevelTest {
    static GamingManager& gaming() { return GamingManager::getInstance(); }
    static SaveManager& save() { return SaveManager::getInstance(); }

    // Turns "no such level" into 0, so the tables below can write a missing neighbour as a number.
    static int idOf(const std::optional<LevelIDs>& ids) { return ids ? ids->sectionID : 0; }
};

TEST_F(Gaming, TheChapterTableLeadsFromLevelToLevel) {
    // The cases are the very first level, a step within a chapter, the step over a chapter's end
    // (100105 to 100201), and the last level, which has no successor.
    const struct {
        int previous, level, next;
    } cases[] = {{0, 100101, 100102}, {100104, 100105, 100201}, {100105, 100201, 100202}, {120314, 120315, 0}};
    for (const auto& each : cases) {
        enterLevel(each.level);
        EXPECT_EQ(idOf(gaming().getLastChapterSectionIDs()), each.previous);
        EXPECT_EQ(idOf(gaming().getCurNextChapterSectionIDs()), each.next);
    }
}

TEST_F(Gaming, PlayGoesOnWhereANewPlayersTableEnds) {
    const struct {
        const char* bank;
        int version, last;
    } cases[] = {{"getQuestionBank", 20200528, 100505}, {"getQuestionThreeOne", 20200615, 101005}};
    for (const auto& each : cases) {
        setHost({{each.bank, 1}});
        enterLevel(each.last);
        // Makes sure that the host's flag really chose the short table. Otherwise the next level
        // would come from the same table and the test would prove nothing.
        ASSERT_EQ(gaming()._pSectionInfo->VersionID, each.version);
        gaming().toCurNextSection();
        waitForLevel();
        // The table ends at this level, yet the ID simply goes on, from 100505 to 100506.
        EXPECT_EQ(level()["id"], each.last + 1);
    }
}

TEST_F(Gaming, AfterTheLastLevelAnAlertAboveTheCurtainLeadsHome) {
    options.game.language = DeviceLanguage::kGerman;
    // In German the levels end here, well before the 120315 of the test above.
    enterLevel(103615);
    // The request is made with the curtain already closed, so the alert has to appear above it and
    // take the tap, or the player would be stuck.
    closeCurtain([] { gaming().toCurNextSection(); });
    waitFor("AlertDialog");
    wait(1);
    tap("AlertDialog", "Button_ok");
    waitFor("LoginTopEntry");
    EXPECT_FALSE(isOpen("TranslateLayer"));
    EXPECT_EQ(gaming()._pSectionInfo, nullptr);
}

TEST_F(Gaming, OnlyTheFirstClearPays) {
    enterLevel(100105);
    // The section row is shared and const, so a copy gets the larger reward.
    SectionRow more = *gaming()._pSectionInfo;
    more.FirstReward = {{"coin", 30}};
    const auto generous = std::make_shared<const SectionRow>(std::move(more));
    const double coins = balance("coin");
    const auto clearGenerously = [&] {
        // The richer row stands in just for this one call, and the real one is put back before
        // anything else can read it.
        const auto row = std::exchange(gaming()._pSectionInfo, generous);
        const bool paid = gaming().getWinReward();
        gaming()._pSectionInfo = row;
        return paid;
    };
    EXPECT_TRUE(gaming().getWinReward()) << "a reward of 0 coins counts";
    // Asking for the reward does not use up the first clear, so a second call in the same visit
    // pays as well.
    EXPECT_TRUE(clearGenerously());

    enterLevel(100201);
    EXPECT_FALSE(gaming().getWinReward());
    enterLevel(100105);
    // 100201 has been entered in between, so 100105 is now a replay and the same 30 coins are
    // refused. The balance therefore grows by 30 just once.
    EXPECT_FALSE(clearGenerously());
    EXPECT_EQ(balance("coin"), coins + 30);
}

TEST_F(Gaming, ARequestForNoLevelEndsAtHomeWithTheProgressKept) {
    enterLevel(100102);
    // No arguments, an unknown section, an unknown mode with text for an ID, and a normal level's
    // ID asked for as a challenge.
    for (const Args& args : {Args{}, LevelIDs{kMode::kNormal, 9, 100999}.toArgs(),
                             Args{{"mode", 7}, {"sectionID", "x"}}, LevelIDs{kMode::kChallenge, 1, 100101}.toArgs()}) {
        run("session", {{"kind", "kGaming"}, {"args", args}});
        wait(1);
        EXPECT_EQ(state()["session"], "kMain");
        EXPECT_TRUE(isOpen("LoginTopEntry"));
        // A refused request must not overwrite the level reached before.
        EXPECT_EQ(save()._nSectionID, 100102);
    }
}

TEST_F(Gaming, AThemeSwitchChangesTheMusicOnlyWhereTheTrackDiffers) {
    enterLevel(100101);
    const AudioManager& audio = AudioManager::getInstance();
    gaming().setCurThemeID(11);
    EXPECT_EQ(audio.getCurMusicName(), "gaming_theme11_1.mp3");
    // Theme 0 plays the track of theme 1.
    gaming().setCurThemeID(0);
    EXPECT_EQ(audio.getCurMusicName(), "gaming_theme1_1.mp3");
    // Theme 5 shares the track that is already playing. With the journal emptied here, any sound
    // started by the next switch would be seen.
    clearJournal();
    gaming().setCurThemeID(5);
    EXPECT_THAT(journalOf("sound", "file"), testing::IsEmpty());
    EXPECT_EQ(saved("curThemeID"), "5");
}

TEST_F(Gaming, AChallengeClimbsItsLadderAndGermanPlaysTheEnglishOne) {
    options.game.language = DeviceLanguage::kGerman;
    startAtHome();
    // Loads a section straight into the manager without a session. The old one is cleared first,
    // so a failed load cannot pass for a success.
    const auto load = [](LevelIDs ids) {
        gaming().clearCache();
        gaming().initData(ids.toArgs());
        return gaming()._pSectionInfo;
    };
    const auto newer = load({kMode::kChallenge, 4, 204001});
    ASSERT_NE(newer, nullptr);
    EXPECT_EQ(gaming().getCurChallengeNextChapterSectionIDs()->chapterID, 5);
    load({kMode::kChallenge, 5, 205001});
    // Chapter 5 is the top of the ladder.
    EXPECT_FALSE(gaming().getCurChallengeNextChapterSectionIDs());

    // Set before the load, because the star maximum checked below is these 4 plus the stars of the
    // level.
    FinanceManager::getInstance().setValueByFinanceType(kType::kFinance::kStar, 4);
    const auto dated = load({kMode::kChallenge, 0, 204901, true});
    ASSERT_NE(dated, nullptr);
    EXPECT_EQ(gaming()._nMaxStarNum, 4 + dated->StarsTotal);
    // A dated challenge stands outside the ladder and leads nowhere.
    EXPECT_FALSE(gaming().getCurChallengeNextChapterSectionIDs());
}

}  // namespace
}  // namespace qm
