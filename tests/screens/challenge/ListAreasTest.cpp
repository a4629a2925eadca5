/*
 * Covers the challenge levels that are played on a list of words: the star level and the
 * letter-limited level. The tests enter these levels directly by their IDs, play, quit and enter
 * again, which shows what the two save keys bring back. Each kind of area saves progress in a
 * shape of its own under the same keys, so an area must pass over what another kind has left
 * there. The last test builds an area for every distinct shape of level in the table and measures
 * the boxes on its panel.
 */
#include <set>

#include "ChallengeTest.h"
#include "base/Strings.h"
#include "data/levels/LevelTables.h"
#include "player/save/SaveManager.h"

namespace qm {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// GET, HIT, THE, TIE and EIGHT earn a star a letter, and 10 stars win.
const LevelIDs kStarLevel{kType::kMode::kChallenge, 20171027, 204901, true};
/// EAT, TEA, LATE and TALE, each with one letter given.
const LevelIDs kLimitedLevel{kType::kMode::kChallenge, 20171216, 209901, true};

constexpr char kBoard[] = "DesktopLayer";
constexpr char kHud[] = "DesktopUILayer";
constexpr char kFound[] = "_tCurChallengeAnswersWords";
constexpr char kHinted[] = "_tCurChallengeAnswersWordsLetterStates";

class ListAreasTest : public ChallengeTest {
protected:
    std::string starCount() { return textOf(kBoard, "starBar/Text_num"); }

    void hint() {
        tap(kHud, "Button_hint");
        wait(1.5);
    }

    /// The notices that a stroke brings.
    std::vector<std::string> noticesFor(const std::string& word) {
        // Clears sounds as well as notices, so a check of the sounds after this call hears the
        // latest stroke alone.
        clearJournal();
        playWord(word);
        return journalOf("toast", "text");
    }
};

TEST_F(ListAreasTest, AStarLevelResumesWithItsGoalAndEndsBeforeAllWordsAreFound) {
    enterLevel(kStarLevel);
    EXPECT_EQ(textOf(kBoard, "points_5/Text_num"), "+5 Points");
    EXPECT_FALSE(isVisible(kBoard, "cell_0_0"));
    // The shortest words of the level have three letters and EIGHT has five, so HE is refused for
    // its length.
    EXPECT_THAT(noticesFor("HE"), ElementsAre("Words here have 3 to 5 letters"));
    EXPECT_THAT(noticesFor("GITE"), IsEmpty()) << "extra words do not count here";
    EXPECT_THAT(journalOf("sound", "file"), Contains(testing::HasSubstr("error")));

    playWord("EIGHT");
    EXPECT_FALSE(isVisible(kBoard, "pointsTable"));
    EXPECT_THAT(noticesFor("EIGHT"), testing::SizeIs(1));
    EXPECT_EQ(starCount(), "5/10");
    hint();
    swipe("TIE");
    EXPECT_EQ(balance("star"), 5) << "the stars are still in the air";
    // Quits before TIE's three stars have landed. They must be counted all the same: the level
    // comes back with 5 + 3 = 8.
    quit();

    enterLevel(kStarLevel);
    // The goal is resumed too. Were it set anew from the stars owned, it would no longer be 10.
    EXPECT_EQ(starCount(), "8/10");
    EXPECT_THAT(wordsLeft(), ElementsAre("GET", "HIT", "THE"));
    EXPECT_EQ(countCells("hint"), 1);
    EXPECT_TRUE(isVisible(kBoard, "cell_2_0"));
    EXPECT_FALSE(isVisible(kBoard, "cell_0_1"));

    setCoins(1000);
    // The hint from before the restart and these two fill a word of three letters. It earns its
    // stars like a found one, 8 + 3 = 11, and ends the level with words still open.
    hint();
    hint();
    EXPECT_FALSE(currentAnswerArea()->serves(kType::kTools::kRandom)) << "the goal is reached";
    waitForResult();
    EXPECT_EQ(starCount(), "11/10");
    EXPECT_EQ(saved(kFound), "");
    // Two hints at 100 each, then the reward of 10.
    EXPECT_EQ(balance("coin"), 1000 - 2 * 100 + 10);
    tapResult();
    waitForCalendar();

    enterLevel(kStarLevel);
    // A fresh start keeps the stars and sets the goal 10 above them: 11 + 10 = 21.
    EXPECT_EQ(starCount(), "11/21");
}

TEST_F(ListAreasTest, ALetterLimitedLevelResumesAndEndsWithItsLastWord) {
    enterLevel(kLimitedLevel);
    EXPECT_EQ(countCells("show"), 4);
    EXPECT_TRUE(isVisible(kBoard, "cell_3_3/Sprite_limited"));
    EXPECT_FALSE(isVisible(kHud, "Button_free_hints"));
    playWord("LET");
    hint();
    hint();
    playWord("EAT");
    EXPECT_EQ(saved(kFound), "{{1}}");
    quit();

    enterLevel(kLimitedLevel);
    EXPECT_THAT(wordsLeft(), ElementsAre("TEA", "LATE", "TALE"));
    // Two hints were given, and EAT was found after them; one cell is still marked as hinted.
    EXPECT_EQ(countCells("hint"), 1);
    EXPECT_THAT(extraWordsLeft(), ElementsAre("ALE", "ATE", "ETA", "LEA", "TAEL", "TEAL"));
    playWord("TEA");
    // TEA was the last open word of three letters. ALE is an extra word, yet only LATE and TALE
    // remain, so its length no longer fits.
    EXPECT_THAT(noticesFor("ALE"), ElementsAre("No word here has that length"));

    const double coins = balance("coin");
    solveLevel(kResult);
    wait(3);
    EXPECT_EQ(balance("coin"), coins + 10);
    EXPECT_EQ(saved(kFound), "");
    EXPECT_EQ(saved(kHinted), "");
}

TEST_F(ListAreasTest, AMilestoneOnTheLastWordHoldsTheResult) {
    // The level has four words, so the last of them is number 1000.
    put({{"wordsTryNum", "996"}});
    enterLevel(kLimitedLevel);
    findAllWords();
    wait(6);
    EXPECT_FALSE(isOpen(kResult));
    tap(kMilestone, "Button_close");
    waitFor(kResult);
}

TEST_F(ListAreasTest, AnAreaSkipsTheProgressOfTheOtherKinds) {
    // The found values name words or places that the levels do have, so an area that misread them
    // would start with words missing from its list.
    const struct {
        LevelIDs level;
        const char* found;
        const char* hinted;
    } cases[] = {
        {kStarLevel, R"({"GET","HIT"})", R"({"0_0"})"},
        {kStarLevel, "{[1]={[1]=1},[9]=1}", "{[1]={[1]={[2]=1},[9]=1}}"},
        {kLimitedLevel, R"({"EAT","TEA"})", R"({"1_0"})"},
        {kLimitedLevel, "{[1]=1,[2]={[9]=1}}", "{[1]={[2]=1}}"},
    };
    for (const auto& [ids, found, hinted] : cases) {
        SCOPED_TRACE(found);
        put({{kFound, found}, {kHinted, hinted}});
        enterLevel(ids);
        EXPECT_EQ(level()["left"], level()["words"]);
        EXPECT_EQ(countCells("hint"), 0);

        const std::string word = wordsLeft().front();
        playWord(word);
        quit();
        enterLevel(ids);
        // One word fewer than the level has: the area's own progress has replaced the foreign one
        // and is read back.
        EXPECT_EQ(wordsLeft().size() + 1, textsOf(level()["words"]).size());
        quit();
    }
}

/// The boxes of the cells and texts on show.
void collectBoxes(const SceneNode& node, std::vector<Rect>& boxes) {
    // A hidden node hides its children as well, so the whole branch is left out.
    if (!node.isVisible()) return;
    if (node.getName() == "Sprite_bg" || node.getName().starts_with("Text_"))
        boxes.push_back(node.getWorldBoundingBox());
    for (const SceneNode* child : node.getChildren()) collectBoxes(*child, boxes);
}

// Compares distances between centres, doubled to avoid halving the sizes. A box lies inside if
// twice its offset plus its width is at most the panel's width: 300 off centre and 100 wide needs
// 700. Two boxes are apart if they are clear of each other along one axis. The assertions leave
// only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
void expectTidy(AnswerArea& area) {
    constexpr float kSlack = 0.1f;
    const Rect panel = area.find("Panel_bg")->getWorldBoundingBox();
    std::vector<Rect> boxes;
    collectBoxes(area, boxes);
    // Keeps the loops below from passing on an area in which hardly any box was collected.
    ASSERT_GE(boxes.size(), 5u);

    for (auto box = boxes.begin(); box != boxes.end(); ++box) {
        const Vec2 offset = box->center() - panel.center();
        ASSERT_LE(2 * std::abs(offset.x) + box->size().width, panel.size().width + kSlack);
        ASSERT_LE(2 * std::abs(offset.y) + box->size().height, panel.size().height + kSlack);
        // Stops at the box itself, so each pair is compared once and no box with itself.
        for (auto other = boxes.begin(); other != box; ++other) {
            const Vec2 gap = box->center() - other->center();
            ASSERT_TRUE(2 * std::abs(gap.x) + kSlack >= box->size().width + other->size().width ||
                        2 * std::abs(gap.y) + kSlack >= box->size().height + other->size().height);
        }
    }
}

/// Levels of one shape lay out alike.
std::vector<int> shapeOf(const SectionRow& row) {
    std::vector<int> shape;
    for (const StarDisplayRow& points : row.StarDisplayInfo) shape.push_back(points.blocks);
    // The zero parts the points from the word lengths. Without it, points of 3 and 4 with a word
    // of 5 would equal points of 3 with words of 4 and 5.
    shape.push_back(0);
    for (const std::string& word : row.Answers) shape.push_back(getLettersNumFromStr(word));
    return shape;
}

TEST_F(ListAreasTest, EveryDatedLevelLiesInsideItsPanelWithoutOverlaps) {
    // Starts the game and a level, because createAnswerArea() is then run against the live
    // managers whose row and found words the loop swaps.
    enterLevel(kStarLevel);
    Table& found = SaveManager::getInstance()._tCurChallengeAnswersWords;
    std::set<std::vector<int>> shapes;
    for (const auto& row : LevelTables::getInstance().sections("TableChallengeModeSection")->rows()) {
        if (!shapes.insert(shapeOf(*row)).second) continue;
        SCOPED_TRACE(row->ID);
        GamingManager::getInstance()._pSectionInfo = row;
        found = {};
        ASSERT_NO_FATAL_FAILURE(expectTidy(*createAnswerArea()));
        // Only a level with star rewards has a second layout to measure, the one with all its
        // words found.
        if (row->StarsReward.empty()) continue;
        // The list takes the place of the points table.
        found = Table::listOf(std::vector(row->Answers.size(), 1));
        ASSERT_NO_FATAL_FAILURE(expectTidy(*createAnswerArea()));
    }
    EXPECT_THAT(shapes, testing::Not(IsEmpty()));
}

}  // namespace
}  // namespace qm
