/*
 * Tests what opens over a running level: the bomb and the target, the extra words list and jar,
 * and the gift for a stuck player. Each Overlays test starts in a level with 1000 coins, so a
 * price shows as the difference. Tools are charged when they take effect and not when they are
 * opened, so many tests interrupt them in between. Two rule functions are tested on their own at
 * the end.
 */
#include <set>

#include "flow/ScreenRoles.h"
#include "player/finance/FinanceManager.h"
#include "player/save/SaveManager.h"
#include "screens/play/Play.h"
#include "screens/play/answer/AnswerArea.h"
#include "screens/play/hud/ExtraWordsRules.h"
#include "screens/play/tools/HelpGiftRules.h"
#include "support/game/LevelTest.h"

namespace qm {
namespace {

using testing::ElementsAre;

constexpr const char* kHud = "DesktopUILayer";
constexpr const char* kBomb = "BombDialog";
constexpr const char* kList = "ExtraWordsDetailInfoDialog";
constexpr const char* kJar = "ExtraWordsDialog";
constexpr int kAllToolsLevel = 100303;

class Overlays : public LevelTest {
protected:
    void SetUp() override {
        enterLevel(kAllToolsLevel);
        setCoins(1000);
        wait(0.6);
    }

    void setCoins(int coins) { FinanceManager::getInstance().setValueByFinanceType(kType::kFinance::kCoin, coins); }

    void tapFirstCell() {
        const Value cell = level()["cells"][1];
        for (const char* phase : {"began", "ended"}) touch(phase, {cell["x"].asFloat(), cell["y"].asFloat()});
    }

    // Returns with the fuse burning: nothing is revealed or paid yet, and the tests step in during
    // that time.
    void lightTheBomb() {
        tap(kHud, "Button_super");
        tapFirstCell();
        tap(kBomb, "confirmBtn");
    }
};

TEST_F(Overlays, TwoConfirmsOfTheBombRevealOneWordForOnePrice) {
    const std::size_t words = wordsLeft().size();
    lightTheBomb();
    wait(0.3);
    // Confirmed again while the fuse burns. The coins are still whole 0.9 s after the first
    // confirm, and later one price of 300 is gone, not two.
    tap(kBomb, "confirmBtn");
    wait(0.6);
    EXPECT_EQ(balance("coin"), 1000);
    wait(0.3);
    EXPECT_FALSE(isOpen(kBomb));
    EXPECT_EQ(wordsLeft().size(), words - 1);
    EXPECT_EQ(balance("coin"), 700);
}

TEST_F(Overlays, TheBombIsFreeUnlessItRevealsAWord) {
    const auto words = wordsLeft();
    lightTheBomb();
    back();
    wait(1);
    EXPECT_EQ(balance("coin"), 1000);

    lightTheBomb();
    // One coin short of the price, after the bomb was confirmed. The purse is checked again when
    // it goes off, so no word is revealed and nothing is taken.
    setCoins(299);
    wait(1);
    EXPECT_EQ(balance("coin"), 299);
    EXPECT_EQ(wordsLeft(), words);

    setCoins(1000);
    lightTheBomb();
    // Another word is revealed while the fuse burns. Only that one is gone afterwards, so the bomb
    // leaves without a reveal and without a charge.
    currentAnswerArea()->showAnswer();
    wait(1);
    EXPECT_FALSE(isOpen(kBomb));
    EXPECT_EQ(wordsLeft().size(), words.size() - 1);
    EXPECT_EQ(balance("coin"), 1000);
}

TEST_F(Overlays, TheBombLeavesForFreeWhenTheLevelEndsUnderIt) {
    tap(kHud, "Button_super");
    tapFirstCell();
    for (const std::string& word : wordsLeft()) currentAnswerArea()->checkAnswer(word);
    wait(3);
    EXPECT_FALSE(isOpen(kBomb));
    // Clearing the level may add coins, so only a loss would be wrong.
    EXPECT_GE(balance("coin"), 1000);
}

TEST_F(Overlays, TheTargetIsCancelledForFreeAndPaidOnACell) {
    tap(kHud, "Button_free_hints");
    tap("PointDialog", "cancelBtn");
    EXPECT_FALSE(isOpen("PointDialog"));
    tap(kHud, "Button_free_hints");
    back();
    wait(1);

    tap(kHud, "Button_free_hints");
    tapFirstCell();
    wait(0.8);
    EXPECT_FALSE(isOpen("PointDialog"));
    EXPECT_EQ(countCells("hint"), 1);
    // Three openings, one charge: both cancelled ones were free, and the cell cost 200.
    EXPECT_EQ(balance("coin"), 800);
}

TEST_F(Overlays, TheLastRowOfALongListOfExtraWordsCanBeScrolledTo) {
    auto& gaming = GamingManager::getInstance();
    const auto played = gaming._pSectionInfo;
    SectionRow row = *played;
    row.ExtraWords.assign(41, "WORD");
    // The row is shared and constant, so a changed copy takes its place while the list is built.
    // The real one is put back at once, before anything else in the level reads it.
    gaming._pSectionInfo = std::make_shared<const SectionRow>(std::move(row));
    SaveManager::getInstance()._tCurSectionExtraWordsIndexes.indexes.clear();
    open(kList);
    gaming._pSectionInfo = played;

    const SceneNode* last = UIManager::getInstance().getDialogByName(kList)->find("word_41");
    // A row below zero would lie under the bottom edge of the content, where scrolling cannot
    // reach.
    EXPECT_GE(last->getBoundingBox().y, 0);
}

TEST_F(Overlays, TheJarPaysOneRungAClaimAndKeepsTheSurplus) {
    SaveManager::getInstance().saveCurExtraInfos(1, 12);
    open(kJar);
    // Twelve words less the first rung's 5 leave 7 of 5, and less another 5 leave 2 of 6. The
    // second call in each pass must not claim the next rung as well.
    for (const char* progress : {"7/5", "2/6"}) {
        ASSERT_TRUE(isVisible(kJar, "Button_claim"));
        dialogAs<ExtraWordsJar>(kJar)->playGoldFlayAni();
        dialogAs<ExtraWordsJar>(kJar)->playGoldFlayAni();
        wait(0.6);
        EXPECT_EQ(textOf(kJar, "Text_collect_num"), progress);
    }
    EXPECT_FALSE(isVisible(kJar, "Button_claim"));
    EXPECT_EQ(balance("coin"), 1100);
    EXPECT_EQ(saved("curExtraRewardID"), "3");
}

TEST_F(Overlays, TheStuckGiftRevealsLettersAndCountsOnce) {
    const int hidden = countCells("hide");
    open("StuckRewardLayer");
    wait(5);
    EXPECT_FALSE(isOpen("StuckRewardLayer"));
    EXPECT_LT(countCells("hide"), hidden);
    EXPECT_EQ(saved("luckyboxTimes"), "1");
}

TEST(HelpGiftRules, TheBandsStartAboveTheirLevel) {
    using enum HelpGift;
    // The fixed seed makes the 200 draws repeatable. The set drops repeats and sorts by the enum's
    // order, which is the order expected below.
    const auto giftsAt = [](int level) {
        RandomSource random(1);
        std::set<HelpGift> gifts;
        for (int i = 0; i < 200; ++i) gifts.insert(drawHelpGift(level, random));
        return gifts;
    };
    EXPECT_THAT(giftsAt(20), ElementsAre(kWord, kThreeLetters, kOneLetter));
    EXPECT_THAT(giftsAt(21), ElementsAre(kThreeLetters, kOneLetter, k80Coins, k40Coins));
    EXPECT_THAT(giftsAt(200), ElementsAre(kOneLetter, k80Coins, k40Coins, k20Coins));
    EXPECT_THAT(giftsAt(201), ElementsAre(k40Coins, k20Coins));
}

TEST(ExtraWordsRules, EachRemainingPlaceHidesOneOccurrence) {
    // Five places hide only two of the four words: the repeated 4 hides nothing more, and 9 lies
    // past the end. One TEA stays because its twin is hidden separately.
    EXPECT_THAT(foundExtraWords({"TEA", "ATE", "TEA", "EAT"}, {3, 4, 4, 0, 9}), ElementsAre("ATE", "TEA"));
}

}  // namespace
}  // namespace qm
