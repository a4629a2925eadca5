/*
 * Drives the letter wheel with touches in a running level and checks the stroke, its preview, the
 * tiles' states and the lines drawn between them. A stroke begins on a tile, grows or shrinks with
 * each move, and is judged when the finger lifts, while a cancelled one is dropped. Wrong words,
 * shuffles, the guiding hand and the vanish all animate the same tiles, so many tests start one
 * while another is under way. Waits are in game seconds and are matched to those animations.
 */
#include <cmath>
#include <numbers>

#include "engine/gfx/Bitmap.h"
#include "engine/platform/Window.h"
#include "engine/scene/Director.h"
#include "flow/SceneManager.h"
#include "screens/play/Play.h"
#include "screens/play/board/BezierNode.h"
#include "screens/play/board/DesktopLayer.h"
#include "screens/play/board/LetterNode.h"
#include "screens/play/board/LineNode.h"
#include "screens/play/board/LinePTCNode.h"
#include "screens/play/board/PreviewNode.h"
#include "support/game/LevelTest.h"
#include "ui/state/StateMachine.h"

namespace qm {
namespace {

using namespace kType::kState::kLetter;
using testing::Each;
using testing::ElementsAre;

/// Its wheel is E, A, T, M; its words are MAT, MEAT and TEAM, and TEA is an extra one.
constexpr int kTeamLevel = 100105;
/// Its wheel is E at the top, then P, A, L and N around it.
constexpr int kPlaneLevel = 100404;

// The helpers fetch the current board on each call, because a switch of level replaces it. They
// dereference it unchecked, so a board must exist.
struct Board : LevelTest {
    /// The HUD keeps the touches while it shows what this level unlocks.
    void enterTeamLevel() {
        enterLevel(kTeamLevel);
        wait(4);
    }

    static DesktopLayer& board() { return *currentBoard(); }
    static Vec2 tileOf(const char* letter) { return board().getWayOf(letter).at(0); }
    static std::string preview() { return board().find<PreviewNode>("PreviewNode")->getCurWordContent(); }

    // The states come in the wheel's order, so in the team level index 0 is E, 1 is A, 2 is T and
    // 3 is M.
    static std::vector<int> tileStates() {
        std::vector<int> states;
        for (const LetterNode* tile : board().getLetterNodes())
            states.push_back(tile->getStateMachine().getCurState()->getTypeID());
        return states;
    }

    static int drawnSegments() {
        int count = 0;
        // Line nodes that draw nothing stay among the children, so only those with a curve that is
        // not empty are counted.
        for (SceneNode* child : board().getChildren())
            if (auto* line = dynamic_cast<LineNode*>(child)) count += !line->getBezierNode().isEmpty();
        return count;
    }

    /// Draws through the letters, and keeps the finger down.
    void trace(std::string_view letters) {
        const char* phase = "began";
        // The exchange hands out "began" for the first point and "moved" for the later ones. No
        // "ended" is sent, so the caller must finish or cancel the stroke.
        for (const Vec2 point : board().getWayOf(letters)) touch(std::exchange(phase, "moved"), point);
    }
};

TEST_F(Board, TheLineReachesTheFingerInTheFrameOfItsTouch) {
    enterTeamLevel();
    std::string error;
    const auto window = Window::open({.headless = true}, error);
    ASSERT_TRUE(window) << error;
    const Vec2 start = tileOf("M"), finger = lerp(start, {384, 270}, 0.8f);
    const auto colorByFinger = [&] {
        const Vec2 spot = lerp(start, finger, 0.95f);
        const auto picture = window->capture();
        // Scene points count y from the bottom and picture rows count from the top, hence the
        // subtraction.
        return picture->at(static_cast<int>(spot.x), picture->height() - static_cast<int>(spot.y));
    };

    touch("began", start);
    const Color plate = colorByFinger();
    touch("moved", finger);
    // No time passes between the move and this capture. The colour must differ from the bare plate
    // and equal the one a second later, which shows that the line does not trail behind the
    // finger.
    const Color atOnce = colorByFinger();
    wait(1);
    EXPECT_NE(atOnce, plate);
    EXPECT_EQ(atOnce, colorByFinger());
}

TEST_F(Board, TilesAndStripShowTheJudgesResult) {
    enterTeamLevel();
    const struct {
        const char* word;
        int firstTile;
        const char* frame;
    } cases[] = {{"MEAT", kCorrect, "Image_preview_correct"},
                 {"MEAT", kIdle, "Image_preview_exist"},
                 {"TEA", kCorrect, "Image_preview_extra"},
                 {"TEA", kIdle, "Image_preview_exist"},
                 {"ETM", kError, "Image_preview_error"}};
    // E belongs to each of these words and is the first tile, so the front state tells how the
    // stroke was judged. Repeating MEAT and TEA gives the result for words already found.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.word);
        swipe(each.word);
        EXPECT_EQ(tileStates().front(), each.firstTile);
        EXPECT_TRUE(isVisible("DesktopLayer", each.frame));
        EXPECT_EQ(drawnSegments(), 0);
        wait(0.25);
        EXPECT_FALSE(isVisible("DesktopLayer", "Image_preview_default"));
        wait(1.5);
        EXPECT_THAT(tileStates(), Each(kIdle));
    }
    swipe("E");
    EXPECT_FALSE(isVisible("DesktopLayer", "Image_preview_default"));
}

TEST_F(Board, AStrokeShowsAtOnceAndCanBeTakenBack) {
    enterTeamLevel();
    trace("M");
    EXPECT_EQ(preview(), "M");
    touch("moved", tileOf("E"));
    EXPECT_EQ(drawnSegments(), 1);
    touch("moved", lerp(tileOf("E"), tileOf("T"), 0.5f));
    // One segment joins M to E and the other runs from E to the finger, which is on no tile.
    EXPECT_EQ(drawnSegments(), 2);

    // Going back to E, the tile before the last, drops A and leaves ME. M lies further back in the
    // stroke, so touching it changes nothing.
    for (const auto& [letter, word] : {std::pair{"A", "MEA"}, {"M", "MEA"}, {"E", "ME"}, {"A", "MEA"}}) {
        touch("moved", tileOf(letter));
        EXPECT_EQ(preview(), word);
    }
    // The point of the lift still joins its tile: T completes MEAT before the word is judged.
    touch("ended", tileOf("T"));
    EXPECT_THAT(wordsLeft(), testing::Not(testing::Contains("MEAT")));
}

TEST_F(Board, ACancelledTouchOrOneBesideTheTilesJudgesNothing) {
    enterTeamLevel();
    trace("MEAT");
    touch("cancelled", tileOf("T"));
    EXPECT_THAT(tileStates(), Each(kIdle));
    EXPECT_EQ(countCells("show"), 0);

    touch("began", lerp(tileOf("E"), tileOf("T"), 0.5f));
    // The touch began on no tile, so moving over one later does not start a stroke.
    touch("moved", tileOf("M"));
    EXPECT_EQ(preview(), "");
}

TEST_F(Board, AFingerJoinsATileInTheCornerOfItsSquare) {
    // Its wheel is O at the top, N at the lower right, W at the lower left.
    enterLevel(100103);
    wait(4);
    const Rect square = board().getLetterNodes().front()->getTouchRect();
    trace("N");
    // The point is 2 points inside the lower right corner of O's square. N and W alone would spell
    // NW, so NOW shows that the corner belongs to O.
    touch("moved", {square.right() - 2, square.y + 2});
    touch("moved", tileOf("W"));
    EXPECT_EQ(preview(), "NOW");
}

// The walk goes through the tiles in their order and stops at one that the stroke has joined.
TEST_F(Board, APointInTwoSquaresGoesByTheTilesOrder) {
    enterTeamLevel();
    const struct {
        const char* stroke;
        const char* spelt;
    } cases[] = {{"M", "MAT"}, {"AE", "A"}, {"AEM", "AEM"}};
    // The point lies in A and T. After M both join, giving MAT. After AE, A is the tile before the
    // last, so E is taken back and the walk stops. After AEM, A is further back, so the walk stops
    // there without reaching T.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.stroke);
        trace(each.stroke);
        // T, after A, is laid half over A, and the point is nearer T.
        const Vec2 a = tileOf("A");
        const float reach = board().getLetterNodes()[1]->getTouchRect().width / 2;
        board().getLetterNodes()[2]->setPosition(a + Vec2{reach, 0});
        touch("moved", a + Vec2{reach * 0.6f, 0});
        EXPECT_EQ(preview(), each.spelt);
        touch("cancelled", a);
    }
}

// The driver's swipe and the tutorial hand stop on the middles of the tiles, where each must join its own tile alone.
TEST_F(Board, OnEveryWheelTheMiddleOfATileLiesInNoOtherSquare) {
    enterTeamLevel();
    // The square of a selected tile turned as far as it may be.
    const float tilt = 10 * std::numbers::pi_v<float> / 180;
    // A square turned by an angle needs an upright square cos + sin times as wide: 0.985 + 0.174 =
    // 1.159 at 10 degrees. With the 1.1 for selection that is about 1.27 times the sprite's width.
    const float side = board().getLetterNodes().front()->find("Sprite_tile")->getContentSize().width * 1.1f *
                       (std::cos(tilt) + std::sin(tilt));
    for (std::size_t count = 3; count <= 8; ++count) {
        const auto wheel = loadLayout("LettersInitialLocationFor" + std::to_string(count) + "_001.csb");
        ASSERT_EQ(wheel->getChildren().size(), count);
        for (const SceneNode* tile : wheel->getChildren()) {
            const float reach = side * tile->getScale();
            const Rect square = Rect::around(tile->getPosition(), {reach, reach});
            for (const SceneNode* other : wheel->getChildren())
                EXPECT_EQ(square.contains(other->getPosition()), other == tile) << count;
        }
    }
}

TEST_F(Board, AStrokeMayStartJustBesideATileAndNoNoticeCoversItsWord) {
    enterTeamLevel();
    const float reach = board().getLetterNodes().front()->getTouchRadius() * 0.9f;
    // The offset applies to both axes, so the finger is about 1.27 touch radii from the middle of
    // M and still starts the stroke.
    touch("began", tileOf("M") + Vec2{reach, reach});
    EXPECT_EQ(preview(), "M");
    const Value strip = widget("DesktopLayer", "Image_preview_default")["box"];
    EXPECT_LT(strip[2].asFloat() + strip[4].asFloat(), getWinSize().height / 2 - 50);
}

TEST_F(Board, AColouredSegmentClearsItself) {
    enterTeamLevel();
    trace("ME");
    // M is the fourth tile, so its line to E is LineNode_4. Colouring leaves the segment drawn for
    // the moment, and it must be gone 0.4 s later without another call.
    static_cast<LineNode*>(board().find("LineNode_4"))->getBezierNode().bezierColoredToReset(kBlack);
    EXPECT_EQ(drawnSegments(), 1);
    wait(0.4);
    EXPECT_EQ(drawnSegments(), 0);
    EXPECT_EQ(Node::create<LinePTCNode>({{"index", 4}})->getIndex(), 4);
}

// Whatever a touch began on, once it ends or is cancelled the tiles that it did not join are as they were, and the
// stroke's own are back at rest, so that nothing holds up a shuffle.
TEST_F(Board, ATouchOnTheEdgeOfATileLeavesNoTileSelected) {
    enum class Way { kTap, kBackIntoTheOverlap, kHeldWhileTheTileShakes };
    const struct {
        const char* name;
        int level;
        Way way;
        const char* end;
        const char* shuffle;
    } cases[] = {{"a tap where E and N overlap", kPlaneLevel, Way::kTap, "ended", "shake"},
                 {"a cancelled one there", kPlaneLevel, Way::kTap, "cancelled", "Button_random"},
                 {"over N and back into the overlap", kPlaneLevel, Way::kBackIntoTheOverlap, "ended", "Button_random"},
                 {"beside E's rest, on E shaking", kTeamLevel, Way::kHeldWhileTheTileShakes, "ended", "Button_random"},
                 {"a cancelled one there", kTeamLevel, Way::kHeldWhileTheTileShakes, "cancelled", "shake"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        enterLevel(each.level);
        wait(4);
        const std::vector<LetterNode*>& tiles = board().getLetterNodes();
        if (each.way == Way::kHeldWhileTheTileShakes) {
            // A wrong word shakes E 10 points to the left and back in its first 0.2 s.
            const Rect rest = tiles.front()->getTouchRect();
            swipe("ETM");
            wait(0.1);
            // 3.5 points left of the resting square is inside it only while E is shaken to the
            // left, so the finger is off the tile once the shake has ended.
            const Vec2 beside{rest.x - 3.5f, rest.center().y};
            ASSERT_TRUE(tiles.front()->getTouchRect().contains(beside));
            touch("began", beside);
            EXPECT_EQ(preview(), "E");
            wait(0.6);
            touch(each.end, beside);
        } else {
            // Turned as far as tiles are turned, E and N overlap at rest, as neighbours do on many wheels.
            tiles[0]->find("Sprite_tile")->setRotation(10);
            tiles[4]->find("Sprite_tile")->setRotation(-10);
            const Rect e = tiles[0]->getTouchRect(), n = tiles[4]->getTouchRect();
            // The middle of the shared area lies halfway between the larger of the left edges and
            // the smaller of the right ones, and likewise for the height.
            const Vec2 overlap{(std::max(e.x, n.x) + std::min(e.right(), n.right())) / 2,
                               (std::max(e.y, n.y) + std::min(e.top(), n.top())) / 2};
            ASSERT_TRUE(e.contains(overlap) && n.contains(overlap));
            touch("began", overlap);
            EXPECT_EQ(preview(), "E");
            if (each.way == Way::kBackIntoTheOverlap) {
                // N joins first. Back in the overlap, E is the tile before the last, so N is taken
                // back, and one more move inside the overlap must not join it again.
                touch("moved", tileOf("N"));
                touch("moved", overlap);
                touch("moved", overlap + Vec2{0, 1});
                EXPECT_EQ(preview(), "E");
            }
            touch(each.end, overlap);
        }
        EXPECT_EQ(countCells("show"), 0);
        // The cast to void gives both arms the same type, and the std::string makes the comparison
        // go by text instead of by pointer.
        each.shuffle == std::string("shake") ? void(run("shake")) : tap("DesktopUILayer", each.shuffle);
        // A shuffle is refused unless all tiles are idle, so kAppear on each of them shows that
        // the touch left none selected.
        EXPECT_THAT(tileStates(), Each(kAppear));
        wait(1);
        for (const Value& tile : level()["tiles"].asTable().items()) {
            EXPECT_EQ(tile["state"].asText(), "kIdle") << tile["letter"].asText();
            EXPECT_EQ(tile["scale"], 1) << tile["letter"].asText();
        }
    }
}

TEST_F(Board, AShakingTileStaysInTheNextStroke) {
    enterTeamLevel();
    swipe("ETM");
    // The new stroke takes E and M while both still shake from the wrong word. When the shake ends
    // it must not send them back to idle.
    trace("ME");
    wait(1);
    EXPECT_THAT(tileStates(), ElementsAre(kConnect, kIdle, kIdle, kConnect));
    EXPECT_EQ(preview(), "ME");
}

TEST_F(Board, AShuffleWaitsForIdleTilesAndKeepsThePlaces) {
    enterTeamLevel();
    const std::vector<Vec2> places = board().getRestPositions();
    swipe("ETM");
    EXPECT_FALSE(board().randomLetterNodes());
    wait(0.7);

    // A shuffle may happen to give the old order again, so up to five rounds are tried. In each, a
    // second shuffle and a swipe must be refused while the first is still running.
    for (int round = 0; round < 5 && board().getRestPositions() == places; ++round) {
        ASSERT_TRUE(board().randomLetterNodes());
        EXPECT_FALSE(board().randomLetterNodes());
        swipe("MEAT");
        EXPECT_EQ(preview(), "");
        wait(0.9);
    }
    EXPECT_NE(board().getRestPositions(), places);
    EXPECT_THAT(board().getRestPositions(), testing::UnorderedElementsAreArray(places));
    playWord("MEAT");
    EXPECT_EQ(countCells("show"), 4);
}

TEST_F(Board, TheHandTracesAWordUnjudgedAndGivesWayToAFinger) {
    enterTeamLevel();
    const std::string word = wordsLeft().front();
    board().showGuide();
    // The hand needs 0.4 s to reach the first letter and 0.5 s for each further one, so a word of
    // four letters is spelt after 1.9 s.
    wait(0.4 + 0.5 * (word.size() - 1));
    EXPECT_EQ(preview(), word);
    wait(1);
    EXPECT_FALSE(isVisible("DesktopLayer", "Sprite_hand"));
    EXPECT_EQ(countCells("show"), 0);

    board().showGuide();
    wait(0.8);
    trace(word);
    // A finger holds the stroke, so this second call must not bring the hand back or change the
    // word.
    board().showGuide();
    wait(2);
    EXPECT_EQ(preview(), word);
    EXPECT_FALSE(isVisible("DesktopLayer", "Sprite_hand"));
}

TEST_F(Board, OnAWideWheelTheHandJoinsOnlyTheTilesOfItsWord) {
    // Its straight ways from tile to tile cross the corners of tiles in between.
    for (const int level : {101315, 101815}) {
        enterLevel(level);
        wait(4);
        const std::string word = wordsLeft().front();
        board().showGuide();
        wait(0.4 + 0.5 * (word.size() - 1));
        EXPECT_EQ(preview(), word) << level;
    }
}

TEST_F(Board, TheVanishEndsAStrokeForGood) {
    enterTeamLevel();
    trace("ME");
    board().disappearAllLetters();
    wait(1);
    touch("moved", tileOf("M"));
    touch("ended", tileOf("A"));
    board().disappearAllLetters();
    // The second call runs the vanish afresh, so the board does not report it as done at once
    // although the first one had finished.
    EXPECT_FALSE(board().isAllLettersDisappeared());
    wait(0.35);
    EXPECT_TRUE(board().isAllLettersDisappeared());
    EXPECT_THAT(tileStates(), Each(kDisappear));
}

TEST_F(Board, TheOldBoardLeavesTheNextLevelAlone) {
    enterTeamLevel();
    trace("MEAT");
    const Vec2 last = tileOf("T");
    run("session", {{"kind", "kGaming"}, {"args", LevelIDs{kType::kMode::kNormal, 1, kTeamLevel}.toArgs()}});
    while (!currentBoard() || !preview().empty()) driver().frame();
    // The lift below only tests something while the switch is still running and the new board is
    // already in place with an empty stroke.
    ASSERT_TRUE(SceneManager::getInstance().isSwitching());
    touch("ended", last);
    waitForLevel();
    enterTeamLevel();
    EXPECT_EQ(countCells("show"), 0);
}

TEST_F(Board, SpecialLettersJoinTheWheel) {
    enterTeamLevel();
    // The tiles refer to the table's own row, which no shipped level gives special letters.
    auto& row = const_cast<SectionRow&>(*currentSection());
    row.LettersSpecial = {"S"};
    // Four letters and the S make five tiles, so the wheel needs the layout with five places.
    row.LettersInitialLocationSpecial = "LettersInitialLocationFor5_001.csb";
    GamingManager::getInstance().startSpecialLevel();
    wait(2.5);
    EXPECT_THAT(tileStates(), testing::AllOf(testing::SizeIs(5), Each(kIdle)));
    trace("STEAM");
    EXPECT_EQ(preview(), "STEAM");
}

TEST_F(Board, TheBannerAnnouncesAChapterOnce) {
    const struct {
        int level;
        // The banner depends on the chapter entered just before: staying in 1001 shows nothing,
        // while going to 1004, back, and there again shows it each time.
        bool shows;
    } cases[] = {{100101, true}, {100101, false}, {100102, false}, {100401, true}, {100101, true}, {100401, true}};
    for (const auto& each : cases) {
        enterLevel(each.level);
        EXPECT_EQ(isOpen("ChapterTipsLayer"), each.shows) << each.level;
    }
    EXPECT_EQ(textOf("ChapterTipsLayer", "text_1"), "Clear 10 levels");
    EXPECT_TRUE(isVisible("ChapterTipsLayer", "diamond_img"));
    wait(4);
    EXPECT_FALSE(isOpen("ChapterTipsLayer"));
}

}  // namespace
}  // namespace qm
