/*
 * Runs a small jointed figure, one bone with one sprite, through its animations. The figure's JSON
 * and atlas are written by the fixture, and its events are appended to one string. Two animations
 * of 30 frames each, half a second long, are set, queued and replaced, and the tests check pose,
 * bounds and events. The last test uses a shipped figure to check that its texture is freed.
 */
#include "engine/gfx/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "support/EngineTest.h"
#include "support/Faults.h"

namespace qm {
namespace {

class SkeletonTest : public EngineTest {
protected:
    SkeletonTest() {
        // The doll borrows the boy's atlas under its own name, while the picture keeps the name it
        // had.
        write("doll.atlas", engine.files.read("boy.atlas").value());
        write("boy.png", engine.files.read("boy.png").value());
        write("doll.json", R"({"children": [{"name": "arm", "at": [10, 0], "children": [
                {"type": "sprite", "name": "hand", "frame": "hand", "size": [20, 40], "anchor": "top"}]}],
            "clips": {
                "raise": {"tracks": {"arm": {"rotation": [[0, 0], [30, 90]]}}, "events": [[0, "a"], [15, "b"], [30, "c"]]},
                "hide": {"tracks": {"hand": {"visible": [[0, false]]}}, "events": [[30, "d"]]}}})");
        doll = scene().add<SkeletonAnimation>("doll");
        doll->setEventListener([this](const std::string& event) { heard += event; });
    }

    // A weak pointer, since one test lets the figure remove itself and then checks that it is
    // gone.
    Weak<SkeletonAnimation> doll;
    std::string heard;
};

TEST_F(SkeletonTest, ASlotFollowsItsBoneAndEachAnimationStartsFromTheRestPose) {
    // The hand hangs by its top from the arm at (10, 0): x from 0 to 20, y from -40 to 0.
    EXPECT_EQ(doll->getBounds(), (Rect{0, -40, 20, 40}));
    doll->setAnimation("raise", false);
    runFor(2);
    // A quarter turn swings the hand's 40 units to the left of the arm: 10 - 40 = -30.
    EXPECT_NEAR(doll->getBounds().x, -30, 0.01);
    EXPECT_EQ(heard, "abc");

    doll->setAnimation("hide", false);
    // The rest pose is back at once, before any frame runs, although "hide" has no track for the
    // arm.
    EXPECT_EQ(doll->find("arm")->getRotation(), 0);
    EXPECT_EQ(doll->getBounds(), Rect{});
    doll->setAnimation("raise", false);
    EXPECT_TRUE(doll->find("hand")->isVisible());
}

TEST_F(SkeletonTest, ALongFrameSkipsNoEventAndNoQueuedAnimation) {
    doll->setAnimation("raise", true);
    doll->addAnimation("hide", false);
    doll->addAnimation("raise", true);
    // 1.75 seconds are 105 frames: 30 of "raise", which yields to the queue after its round
    // despite looping, 30 of "hide", 30 of "raise" again and 15 of its next round, halfway to 90
    // degrees.
    engine.director.step(1.75f);
    EXPECT_EQ(heard, "abcdabcab");
    EXPECT_NEAR(doll->find("arm")->getRotation(), 45, 0.1);
}

TEST_F(SkeletonTest, AListenerMaySetAnAnimationOrRemoveTheFigure) {
    doll->setEventListener([this](const std::string& event) {
        heard += event;
        // Setting an animation also drops the queued "raise", so neither "c" nor another "a"
        // follows.
        if (event == "b") doll->setAnimation("hide", true);
        // Removes the figure from inside its own listener, with a looping animation and part of
        // the long step still left.
        if (event == "d") doll->removeFromParent();
    });
    doll->setAnimation("raise", false);
    doll->addAnimation("raise", false);
    engine.director.step(5);
    engine.director.step(5);
    EXPECT_EQ(heard, "abd");
    EXPECT_FALSE(doll);
}

TEST_F(SkeletonTest, UnknownAnimationsAndMissingFilesAreSurvivedFaults) {
    ExpectedFaults faults;
    doll->setAnimation("raise", true);
    doll->setAnimation("dance", true);
    doll->addAnimation("dance", true);
    // An unknown name leaves the current animation playing; each of the two calls adds one fault.
    EXPECT_EQ(doll->getAnimation(), "raise");
    EXPECT_EQ(faults.lines.size(), 2u);

    scene().add<SkeletonAnimation>("nobody")->setAnimation("stand", true);
    runFrames(2);
    EXPECT_GT(faults.lines.size(), 2u);
}

TEST_F(SkeletonTest, ItsTextureLeavesWithIt) {
    auto* boy = scene().add<SkeletonAnimation>("HTW_boy");
    // Holds the texture weakly so that the test does not keep it alive itself.
    const std::weak_ptr<Texture> texture = boy->find<Sprite>("crown")->getSpriteFrame().texture;
    boy->removeFromParent();
    // The texture may be let go as late as the next frame, so one has to pass before the check.
    runFrames(1);
    EXPECT_TRUE(texture.expired());
}

}  // namespace
}  // namespace qm
