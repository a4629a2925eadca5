/*
 * Drives a list of twenty buttons, and later a page view around it, with simulated touches and
 * wheel turns. Each row notes its index in a shared vector when clicked, so a test can tell a
 * scroll from a press by looking at the list's offset and at that vector. Frames have to run
 * between the input and the checks wherever coasting or settling is involved.
 */
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/WidgetFixture.h"

namespace qm {
namespace {

using enum TouchPhase;
using testing::ElementsAre;

class Scrolling : public WidgetFixture {
protected:
    // The member initialisers run before this body, so the list already exists though it is
    // declared further down. Twenty rows of 100 in a view of 400 give offsets from 0 to 1600.
    Scrolling() {
        for (int index = 0; index < 20; ++index) {
            auto row = std::make_unique<Button>();
            row->setContentSize({400, 100});
            row->onClick([this, index] { clicked.push_back(index); });
            list->pushBackItem(std::move(row));
        }
    }

    // Shows four of its twenty rows, from y = 500 down to y = 100.
    ListView* list = place<ListView>(scene(), {300, 300}, {400, 400});
    std::vector<int> clicked;
};

TEST_F(Scrolling, ADragOfMoreThanFifteenPointsScrollsInsteadOfPressing) {
    // Row 1 lies between y = 300 and 400. A move of exactly 15 is still a press on it.
    swipe({{300, 350}, {300, 365}});
    EXPECT_THAT(clicked, ElementsAre(1));
    EXPECT_EQ(list->getOffset(), 0);

    touch(kBegan, {300, 350});
    touch(kMoved, {300, 365.5});
    touch(kMoved, {300, 450});
    // Holding still lets the speed die away, so the release does not fling and the offset stays at
    // the finger's whole travel, 450 - 350 = 100.
    runFor(0.5f);
    touch(kEnded, {300, 450});
    runFor(1);
    EXPECT_NEAR(list->getOffset(), 100, 0.01);
    tap({300, 350});
    // At offset 100 row 0 lies from 500 to 600, above the visible part, and must not hear this
    // tap, while the tap at 350 now meets row 2.
    tap({300, 550});
    EXPECT_THAT(clicked, ElementsAre(1, 2));
}

TEST_F(Scrolling, AFlingCoastsOnAndATouchCatchesItWithoutPressing) {
    swipe({{300, 150}, {300, 180}, {300, 210}, {300, 240}});
    runFor(0.2f);
    // The finger travelled only 90, so the rest comes from coasting.
    EXPECT_GT(list->getOffset(), 200);
    tap({300, 300});
    const float caught = list->getOffset();
    runFor(1);
    EXPECT_EQ(list->getOffset(), caught);
    EXPECT_THAT(clicked, ElementsAre());
}

TEST_F(Scrolling, TheContentComesBackFromBeyondItsEnds) {
    // 95 percent of 1600 is 1520. The drag adds 50, and the remaining speed carries the content
    // past its end before it settles back.
    list->scrollToPercent(95);
    swipe({{300, 150}, {300, 175}, {300, 200}});
    runFor(2);
    EXPECT_EQ(list->getOffset(), 1600);

    // Also when the row under the finger goes away in mid-drag.
    list->jumpToTop();
    touch(kBegan, {300, 450});
    touch(kMoved, {300, 250});
    EXPECT_LT(list->getOffset(), 0);
    // Row 0 is the one that was pressed at y = 450. No kEnded is sent, so the list has to let go
    // of the drag by itself.
    list->getItems()[0]->removeFromParent();
    runFor(1);
    EXPECT_EQ(list->getOffset(), 0);
}

TEST_F(Scrolling, WheelTurnsAddUpAndShrinkingContentStaysInView) {
    engine.director.handleWheel({300, 300}, -1);
    engine.director.handleWheel({300, 300}, -1);
    // x = 700 is outside the list and moves nothing, so the 220 come from two turns of 110 each.
    engine.director.handleWheel({700, 300}, -1);
    runFor(1);
    EXPECT_EQ(list->getOffset(), 220);
    list->scrollToItem(10);
    // Row 10 comes to rest with its middle on the middle of the view.
    EXPECT_EQ(list->getItems()[10]->getWorldPosition(), Vec2(300, 300));
    list->removeAllItems();
    EXPECT_EQ(list->getOffset(), 0);
}

TEST_F(Scrolling, PagesTurnSidewaysWhileAListOnThemScrollsUpAndDown) {
    auto* pages = place<PageView>(scene(), {300, 300}, {400, 400});
    // detach() hands over ownership and the page takes it, so the raw pointer in list stays
    // usable.
    pages->addPage(list->detach());
    pages->addPage(std::make_unique<SceneNode>());
    std::vector<int> turns;
    pages->onPageTurned([&](int index) { turns.push_back(index); });

    // 10 sideways against 60 upwards: the list takes the whole gesture and the pages stay put.
    swipe({{300, 200}, {290, 260}});
    runFor(3);
    const float scrolled = list->getOffset();
    EXPECT_GT(scrolled, 0);
    EXPECT_EQ(pages->getOffset(), 0);

    // The second round finds no third page to turn to, so just one turn is reported and the offset
    // stays at one page width.
    for (int round = 0; round < 2; ++round) {
        swipe({{400, 300}, {360, 305}, {320, 310}});
        runFor(1);
    }
    EXPECT_THAT(turns, ElementsAre(1));
    EXPECT_EQ(pages->getOffset(), 400);
    EXPECT_EQ(list->getOffset(), scrolled);
    EXPECT_THAT(clicked, ElementsAre());
}

}  // namespace
}  // namespace qm
