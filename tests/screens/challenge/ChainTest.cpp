/*
 * Plays the chain of five daily levels and checks lives, coins, hints, saved progress, the prince
 * and the dialogs that end a level. putChain() and put() write the save first, openCalendar() then
 * starts the game on it, and play() enters the level. Coins and other values held by the running
 * game's managers are set only after that start. prince() looks him up in the current answer area,
 * so it needs a level on the board.
 */
#include "ChallengeTest.h"
#include "flow/SceneManager.h"
#include "player/save/SaveManager.h"
#include "ui/UIManager.h"

namespace qm {
namespace {

using testing::Contains;
using testing::ElementsAre;

using ChainTest = ChallengeTest;

class WholeChainTest : public ChallengeTest, public testing::WithParamInterface<DeviceLanguage> {};

// Wins the whole chain in one run, once for each language below. Difficulty n loads a level
// numbered 200 + n thousand and leaves n in today's history. Silver joins bronze from the third
// win and gold comes with the fifth, after which the result leads to the calendar instead of a
// next level.
TEST_P(WholeChainTest, FiveLevelsWinTheMedalsAndTheGoldCrown) {
    options.game.language = GetParam();
    openCalendar();
    play();
    for (int difficulty = 1; difficulty <= 5; ++difficulty) {
        ASSERT_EQ(level()["id"].asInt() / 1000, 200 + difficulty);
        expectThePrinceCoversNoCell();
        const double coins = balance("coin");
        // Read while the level is still being played, because both the balance and the text of the
        // result are compared with it later.
        const int reward = currentSection()->FirstReward.at("coin");
        findAllWords();
        waitForResult();
        EXPECT_EQ(balance("coin"), coins + reward);
        EXPECT_EQ(textOf(kResult, "Text_coin_num"), "+" + std::to_string(reward));
        EXPECT_TRUE(isVisible(kResult, "Sprite_bronze"));
        EXPECT_EQ(isVisible(kResult, "Sprite_silver"), difficulty >= 3);
        EXPECT_EQ(isVisible(kResult, "Sprite_gold"), difficulty == 5);
        EXPECT_EQ(saved("challengeHistoryResult"), "{[20260615]=" + std::to_string(difficulty) + "}");
        tapResult();
        difficulty < 5 ? waitForLevel() : waitForCalendar();
    }
    EXPECT_TRUE(isVisible(kCalendar, "Sprite_gold") && isVisible(kCalendar, "Sprite_cleared"));
}

INSTANTIATE_TEST_SUITE_P(Languages, WholeChainTest,
                         testing::Values(DeviceLanguage::kEnglish, DeviceLanguage::kFrench, DeviceLanguage::kGerman));

TEST_F(ChainTest, ARestartResumesWordsHintsLivesAndCombo) {
    putChain(2);
    openCalendar();
    setCoins(100);
    play();
    playWord(wordsLeft().front());
    // Costs one of the three lives, which is why the prince stands in "2_stand" after the restart.
    playWord(wrongWord());
    tap("DesktopUILayer", "Button_hint");
    const Value before = level();
    EXPECT_EQ(countCells("hint"), 1);

    quit();
    openCalendar();
    play();
    EXPECT_EQ(level()["cells"], before["cells"]);
    EXPECT_EQ(level()["left"], before["left"]);
    EXPECT_EQ(prince().getAnimation(), "2_stand");
    // Drops the sounds of the resumed start, so that welldone.mp3 can only come from the next
    // word. That word is the second one found, the first having been found before the restart.
    clearJournal();
    playWord(wordsLeft().front());
    EXPECT_THAT(journalOf("sound", "file"), Contains("welldone.mp3"));
}

TEST_F(ChainTest, ALevelEnteredWithoutTheCalendarHasItsOwnExtraWords) {
    enterLevel({kType::kMode::kChallenge, 3, 203001});
    EXPECT_EQ(extraWordsLeft(), currentSection()->ExtraWords);
}

TEST_F(ChainTest, ProgressInTheShapeOfAnotherAreaIsSkipped) {
    putChain(1);
    // Both values are readable tables, but not in the shape that this level's area keeps. It must
    // start untouched instead of marking cells from them.
    put({{"_tCurChallengeAnswersWords", "{{1,1},1}"}, {"_tCurChallengeAnswersWordsLetterStates", "{{[2]=1},10}"}});
    openCalendar();
    play();
    EXPECT_EQ(countCells("show") + countCells("hint"), 0);
}

TEST_F(ChainTest, OnlyAnUnknownWordOfAFittingLengthCostsALife) {
    putChain(3);
    openCalendar();
    play();
    const std::string word = wordsLeft().front();
    playWord(word);
    // Neither a word already found nor a stroke of two letters may cost a life.
    playWord(word);
    playWord(word.substr(0, 2));
    EXPECT_EQ(saved(kLives), "3");

    const std::vector<std::string> extras = extraWordsLeft();
    // An extra word fits if some word still to be found has its length. Only such a word can cost
    // a life while extra words are locked.
    const auto fits = [left = wordsLeft()](const std::string& extra) {
        return std::ranges::count(left, extra.size(), &std::string::size) > 0;
    };
    const auto extra = std::ranges::find_if(extras, fits);
    ASSERT_NE(extra, extras.end());
    swipe(*extra);
    EXPECT_EQ(saved(kLives), "2") << "extra words are not unlocked yet";
    // The move carries the number of lives from before the loss: the save already says 2, the
    // animation still 3.
    EXPECT_EQ(prince().getAnimation(), "3_down");
    EXPECT_EQ(textOf("DesktopLayer", "prince/Text"), "Help! Help!");
    wait(1.5);

    // Moves the player's progress on to where extra words count. The same word now costs nothing
    // and leaves the list of extra words.
    SaveManager::getInstance()._nSectionID = 100105;
    playWord(*extra);
    EXPECT_EQ(saved(kLives), "2");
    EXPECT_EQ(extraWordsLeft().size(), extras.size() - 1);
}

TEST_F(ChainTest, APaidReviveCannotBeLostByTappingCloseAfterIt) {
    putChain(1);
    openCalendar();
    setCoins(100);
    play();
    playWord(wordsLeft().front());
    const auto left = wordsLeft();
    loseAllLives();
    EXPECT_FALSE(isOpen(kOffer)) << "the prince is still sinking";
    waitFor(kOffer);
    wait(0.6);
    tap(kOffer, "Button_num");
    // Follows the payment with no wait in between, so the close button is pressed while the offer
    // is still on its way out. The revive must hold: 100 coins paid, three lives back and the same
    // words left.
    tap(kOffer, "Button_close");
    wait(2);

    EXPECT_FALSE(isOpen(kResult) || isOpen(kOffer));
    EXPECT_EQ(balance("coin"), 0);
    EXPECT_EQ(saved(kLives), "3");
    EXPECT_EQ(saved("_tChallengeContinueTimes"), "1");
    EXPECT_EQ(prince().getAnimation(), "3_stand");
    EXPECT_EQ(wordsLeft(), left);
    solveLevel(kResult);
}

TEST_F(ChainTest, ShortOfCoinsTheOfferStaysUnderTheShopAndRefusingLosesTheDay) {
    putChain(3, 1);
    openCalendar();
    // One coin less than the 100 that a revive costs.
    setCoins(99);
    play();
    loseAllLives();
    waitFor(kOffer);
    wait(0.6);
    tap(kOffer, "Button_num");
    // The order matters: the offer comes first and the shop lies over it, so removing the shop
    // brings the player back to the offer.
    EXPECT_THAT(textsOf(state()["dialogs"]), ElementsAre(kOffer, "ShopDialog"));
    UIManager::getInstance().removeDialogByName("ShopDialog");

    tap(kOffer, "Button_close");
    waitForResult();
    EXPECT_EQ(textOf(kResult, "Text_coin_num"), "+0");
    EXPECT_EQ(balance("coin"), 99);
    tapResult();
    waitForCalendar();
    EXPECT_FALSE(isVisible(kCalendar, "Button_play"));
    // Two levels were won before the loss at the third, and refusing the offer keeps that 2.
    EXPECT_EQ(saved("challengeHistoryResult"), "{[20260615]=2}");
}

TEST_F(ChainTest, AfterThreeRevivesThereIsNoOffer) {
    putChain(1, 1);
    // Three revives are already used up, so the lost life must lead straight to the result.
    put({{"_tChallengeContinueTimes", "3"}});
    openCalendar();
    play();
    loseAllLives();
    waitFor(kResult);
    EXPECT_FALSE(isOpen(kOffer));
}

TEST_F(ChainTest, TheTargetChargesForAHiddenCellAndTheBombIsNotOffered) {
    putChain(2);
    openCalendar();
    setCoins(250);
    SaveManager::getInstance().addPointTool(1);
    play();
    EXPECT_TRUE(isVisible("DesktopUILayer", "freeHintCost")) << "a free use is of no use here";
    EXPECT_FALSE(isVisible("DesktopUILayer", "Button_super"));
    tap("DesktopUILayer", "Button_free_hints");
    wait(0.5);
    const Value cell = level()["cells"][1];
    tapAt({cell["x"].asFloat(), cell["y"].asFloat()});
    EXPECT_EQ(level()["cells"][1]["state"], "hint");
    // The hidden cell costs 200 of the 250 coins, although a free use was added above.
    EXPECT_EQ(balance("coin"), 50);
    EXPECT_FALSE(isOpen("PointDialog"));
}

TEST_F(ChainTest, ThePrinceIsDraggedWithinHisRange) {
    openCalendar();
    play();
    wait(2);
    EXPECT_EQ(textOf("DesktopLayer", "prince/Text"), "Try dragging me!");
    touch("began", prince().getWorldPosition());
    // The finger goes up and to the right, beyond his range. His height must stop at 0.15 * 530 =
    // 79.5, and once released he stands again.
    touch("moved", {760, 1360});
    EXPECT_EQ(prince().getAnimation(), "3_right");
    touch("ended", {760, 1360});
    wait(1);
    EXPECT_NEAR(prince().getPosition().y, 0.15 * 530, 0.01);
    EXPECT_EQ(prince().getAnimation(), "3_stand");
}

TEST_F(ChainTest, OverlappingRisesKeepThePrinceWithinHisRange) {
    putChain(3);
    openCalendar();
    play();
    wait(2);
    // Leaves him 19.5 below his upper limit of 79.5. The three words follow without a wait, so
    // their rises overlap, and their sum must not carry him past it.
    prince().setPositionY(60);
    for (int word = 0; word < 3; ++word) swipe(wordsLeft().front());
    wait(2);
    EXPECT_NEAR(prince().getPosition().y, 0.15 * 530, 0.01);
}

TEST_F(ChainTest, EveryMoveOfThePrinceEndsInTheEventThatStandsHimUpAgain) {
    startAtHome();
    auto* boy = SceneManager::getInstance().getScene().add<SkeletonAnimation>("boy");
    int events = 0;
    boy->setEventListener([&events](const std::string&) { ++events; });
    for (const std::string lives : {"1", "2", "3"}) {
        for (const char* move : {"_up", "_down", "_left", "_right", "_stand"}) boy->addAnimation(lives + move, false);
    }
    wait(30);
    // Three lives with five moves each queue 15 animations. The three "_stand" ones send no event,
    // which leaves 3 * 4 = 12.
    EXPECT_EQ(events, 12);
}

TEST_F(ChainTest, AWordMilestoneOnTheLastWordHoldsTheLevelsEnd) {
    putChain(1);
    openCalendar();
    play();
    while (wordsLeft().size() > 1) playWord(wordsLeft().front());
    // Set just before the last word, so that this very word is number 2000 and its milestone meets
    // the end of the level.
    SaveManager::getInstance().saveWordsTryNum(1999);
    playWord(wordsLeft().front());
    wait(6);
    EXPECT_EQ(widget(kMilestone, "word")["frame"], "AchievementDialogViewRes1/FIND_2000_WORDS_EN.png");
    EXPECT_FALSE(isOpen(kResult));
    tap(kMilestone, "Button_close");
    waitFor(kResult);
}

TEST_F(ChainTest, SharingALevelMilestoneLeavesNoResultOverTheShareScreen) {
    options.game.platform = Platform::kDesktop;
    putChain(1);
    // The win makes it 100 levels, so the milestone and the result are both open when Share is
    // tapped. Sharing must close the two of them.
    put({{"sectionsTryNum", "99"}});
    openCalendar();
    play();
    findAllWords();
    waitForResult();
    EXPECT_EQ(widget(kMilestone, "share_word")["frame"], "AchievementDialogViewRes1/PASS_100_LEVELS_EN.png");
    tap(kMilestone, "Button_share");
    wait(2);
    EXPECT_EQ(state()["session"], "kShare");
    EXPECT_FALSE(isOpen(kResult) || isOpen(kMilestone));
}

// With no level behind it, the result has no next level or calendar to lead to; a tap must simply
// close it and leave the session at home.
TEST_F(ChainTest, TheResultClosesOutsideALevel) {
    startAtHome();
    open(kResult);
    waitForResult();
    tapResult();
    EXPECT_FALSE(isOpen(kResult));
    EXPECT_EQ(state()["session"], "kMain");
}

}  // namespace
}  // namespace qm
