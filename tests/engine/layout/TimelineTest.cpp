/*
 * Plays clips on small layouts and checks both the node values and the order of events. The
 * fixture's callbacks append each event to one list, with "end" for the last frame, and the atB
 * hook lets a test interfere from inside an event. Clips run at 60 frames a second, so seconds
 * convert directly into key positions. A single large step stands for a stalled frame.
 */
#include "engine/widgets/WidgetFixture.h"

namespace qm {
namespace {

using testing::ElementsAre;

class Timelines : public WidgetFixture {
protected:
    Timelines() {
        timeline.setFrameEventCallFunc([this](const std::string& event) {
            heard.push_back(event);
            // The event is noted before the hook runs, so "b" is in the list even if the hook
            // removes the layout.
            if (event == "b" && atB) atB();
        });
        timeline.setLastFrameCallFunc([this] { heard.push_back("end"); });
    }

    LayoutNode* layout = scene().addChild(load(R"({
        "children": [{"name": "dot", "at": [100, 50], "scale": 2}],
        "timeline": "run",
        "clips": {
          "run": {"events": [[0, "a"], [30, "b"], [60, "c"]], "tracks": {"dot": {
            "move": [[0, [0, 0]], [60, [60, 0]]], "scale": [[10, 0], [20, 1, "quadIn"]],
            "opacity": [[0, 10], [20, 200, "hold"]], "visible": [[0, true], [60, false]]}}},
          "other": {"events": [[6, "x"]]}}})"));
    // Members are initialised in the order they are declared, so this and dot must stay below
    // layout.
    Timeline& timeline = layout->getTimeline();
    SceneNode* dot = layout->find("dot");
    std::vector<std::string> heard;
    std::function<void()> atB;
};

TEST_F(Timelines, KeysAreEasedAndRelativeToTheLaidOutNode) {
    timeline.play("run");
    // Before its first key, at frame 10, a track already holds that key's value: 0 times the
    // laid-out scale of 2.
    EXPECT_EQ(dot->getScale(), 0);
    // Reaches frame 15. The move adds 15 to the laid-out 100; the scale is halfway between its
    // keys, so "quadIn" gives 0.25, times 2 is 0.5; "hold" keeps the opacity at 10 until frame 20.
    runFor(0.25f);
    EXPECT_EQ(dot->getPosition(), Vec2(115, 50));
    EXPECT_FLOAT_EQ(dot->getScale(), 0.5f);
    EXPECT_EQ(dot->getOpacity(), 10);
    runFor(0.75f);
    EXPECT_FALSE(dot->isVisible());
    // Resuming a clip that has run out must not repeat its events or its end.
    timeline.resume();
    runFor(1);
    EXPECT_THAT(heard, ElementsAre("a", "b", "c", "end"));
    EXPECT_FALSE(layout->hasRunningActions());
}

TEST_F(Timelines, ALongFrameSkipsNoEventOfAnyRound) {
    timeline.setTimeSpeed(2);
    timeline.gotoFrameAndPlay(0, true);
    // At double speed 1.25 seconds are 150 frames: two rounds of 60, then 30 more, which just
    // reach "b".
    engine.director.step(1.25f);
    EXPECT_THAT(heard, ElementsAre("a", "b", "c", "end", "a", "b", "c", "end", "a", "b"));
}

TEST_F(Timelines, AnEventMayPauseStartAnotherClipOrRemoveTheLayout) {
    atB = [&] { timeline.pause(); };
    timeline.play("run");
    engine.director.step(5);
    // The pause drops the rest of the five seconds, and resuming goes on behind "b" without
    // sending it again.
    EXPECT_EQ(timeline.getCurrentFrame(), 30);
    timeline.resume();
    engine.director.step(5);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("a", "b", "c", "end"));

    atB = [&] { timeline.play("other"); };
    timeline.play("run");
    engine.director.step(5);
    runFor(1);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("a", "b", "x", "end"));

    // Comes last because layout, timeline and dot all belong to the tree that is removed here.
    atB = [&] { layout->removeFromParent(); };
    timeline.play("run", true);
    engine.director.step(5);
    EXPECT_THAT(heard, ElementsAre("a", "b"));
}

TEST_F(Timelines, PlaysAgainAfterItsActionWasStoppedAndItsNodeRemoved) {
    timeline.play("run", true);
    layout->stopAllActions();
    runFor(1);
    // Even "a" at frame 0 is missing: play itself sends no event, the action does when time
    // passes.
    EXPECT_THAT(heard, ElementsAre());
    dot->removeFromParent();
    // Starts one frame behind "b", and the "dot" track now has no node to move.
    timeline.gotoFrameAndPlay(31, false);
    runFor(1);
    EXPECT_THAT(heard, ElementsAre("c", "end"));
}

TEST_F(Timelines, EachCopyOfAFileMovesItsOwnNodesFromWhereTheyWereLaidOut) {
    write("Spark.csb", R"({"children": [{"name": "spark", "pin": "top"}],
        "clips": {"fly": {"tracks": {"spark": {"move": [[0, [0, 0]], [60, [60, 0]]]}}}}})");
    LayoutNode* first = scene().addChild(loadLayout("Spark.csb"));
    first->getTimeline().play("fly");
    runFor(1);
    const Vec2 firstLanded = first->find("spark")->getPosition();

    engine.director.setDesignResolutionSize({768, 1600}, ResolutionPolicy::kShowAll);
    LayoutNode* second = scene().addChild(loadLayout("Spark.csb"));
    const Vec2 laidOut = second->find("spark")->getPosition();
    second->getTimeline().play("fly");
    runFor(0.5f);
    EXPECT_EQ(second->find("spark")->getPosition(), laidOut + Vec2(30, 0));
    EXPECT_EQ(first->find("spark")->getPosition(), firstLanded);
    // Guards the test itself: the second copy must have been laid out elsewhere, or its own
    // starting point would not be proven.
    EXPECT_NE(laidOut, firstLanded - Vec2(60, 0));
}

TEST_F(Timelines, ALayoutWithoutAnimationRunsNoAction) {
    LayoutNode* still = scene().addChild(load("{}"));
    still->getTimeline().gotoFrameAndPlay(0, true);
    EXPECT_FALSE(still->hasRunningActions());
}

}  // namespace
}  // namespace qm
