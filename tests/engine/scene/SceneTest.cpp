/*
 * Exercises the scene tree while it changes underneath its own callbacks: touches, actions and
 * ticks that remove, move or add nodes. Handlers and actions append letters to one string, so a
 * test compares both order and number of calls at once. Weak pointers tell whether a removed node
 * is really gone. Time advances through the fixture's frame helpers or one long director step.
 */
#include "support/EngineTest.h"

namespace qm {
namespace {

class SceneTest : public EngineTest {
protected:
    /// A node that claims every touch, and notes its start by `letter` and its end by the capital.
    SceneNode* listener(SceneNode& parent, char letter, int zOrder = 0) {
        SceneNode* node = parent.addChild(std::make_unique<SceneNode>(), zOrder);
        // Captures the letter by value, as the handler outlives this call; returning true without
        // swallowing lets nodes below hear the touch too.
        node->touchListener().onBegan = [=, this](const Touch&) { return heard += letter, true; };
        node->touchListener().onEnded = [=, this](const Touch&) { heard += static_cast<char>(std::toupper(letter)); };
        return node;
    }
    Action note(char letter) {
        return act::call([=, this] { heard += letter; });
    }

    std::string heard;
};

struct ExitHook : SceneNode {
    std::function<void()> hook;
    // The hook must be set before the node leaves the scene, since calling an empty std::function
    // throws.
    void onExit() override { hook(); }
};

TEST_F(SceneTest, TouchesGoInReverseDrawingOrderUntilSwallowed) {
    listener(scene(), 'a', 5);
    SceneNode* parent = listener(scene(), 'd');
    listener(*parent, 'e', -1);
    listener(*parent, 'c');
    listener(scene(), 'b');
    tap({1, 1});
    // Drawing goes e, d, c, b, a: a negative z-order puts "e" beneath its parent and 5 puts "a" on
    // top. Touches take the reverse.
    EXPECT_EQ(std::exchange(heard, ""), "abcdeABCDE");

    parent->touchListener().swallow = true;
    // The whole subtree moves to the front with its parent, so "c" hears first, then "d" swallows
    // and "e", "b" and "a" get nothing.
    parent->setLocalZOrder(9);
    tap({1, 1});
    EXPECT_EQ(heard, "cdCD");
}

TEST_F(SceneTest, NodeMayRemoveItselfAndOthersInsideItsTouch) {
    listener(scene(), 'c');
    const Weak<SceneNode> below = listener(scene(), 'b');
    const Weak<SceneNode> top = listener(scene(), 'a');
    top->touchListener().onBegan = [&](const Touch&) {
        // The running handler belongs to this node, yet its captures are used on the next line, so
        // dispatch has to keep the handler alive until it returns.
        top->removeFromParent();
        below->removeFromParent();
        return true;
    };
    tap({1, 1});
    EXPECT_EQ(heard, "cC");
    EXPECT_FALSE(top);
}

TEST_F(SceneTest, RemovalInsideAnActionEndsAllActionsOfThatTree) {
    SceneNode* parent = scene().add<SceneNode>();
    SceneNode* child = parent->add<SceneNode>();
    // After the removal neither "x" in the same sequence, "y" on the same node nor "z" on its
    // sibling may run.
    child->runAction(act::sequence(note('a'), act::call([=] { parent->removeFromParent(); }), note('x')));
    child->runAction(note('y'));
    parent->add<SceneNode>()->runAction(note('z'));
    runFrames(3);
    EXPECT_EQ(heard, "a");
}

struct Ticker : SceneNode {
    // Ticking is switched on before the node has a parent, so being added later must be enough to
    // start it.
    explicit Ticker(std::string& heard) : heard(heard) { setTicking(true); }
    void tick(float) override { heard += 't'; }
    std::string& heard;
};

TEST_F(SceneTest, ActionsAndTicksRunWhereverTheyStartOrMoveInATreeThatWasIdle) {
    SceneNode* idle = scene().add<SceneNode>()->add<SceneNode>();
    SceneNode* deep = idle->add<SceneNode>()->add<SceneNode>();
    SceneNode* other = scene().add<SceneNode>();
    // Lets frames pass with nothing to do first, so the action below starts in a tree already
    // known to be idle.
    runFrames(2);

    deep->runAction(act::sequence(note('a'), act::delay(1), note('b')));
    runFrames(2);
    // Moves the node in the middle of its delay; the sequence must carry on, as a restart would
    // note "a" twice.
    other->addChild(deep->detach());
    runFor(1);
    other->add<SceneNode>()->addChild(std::make_unique<Ticker>(heard));
    runFrames(1);
    EXPECT_EQ(heard, "abt");
}

TEST_F(SceneTest, LongFrameCarriesItsTimeThroughStepsAndRounds) {
    SceneNode* node = scene().add<SceneNode>();
    node->runAction(act::repeatForever(act::sequence(act::moveBy(0.2f, {10, 0}), note('a'), act::delay(0.1f))));
    // A round lasts 0.3 seconds, so one second holds three rounds and 0.1 more, half of the next
    // move: 30 + 5 = 35.
    engine.director.step(1);
    EXPECT_EQ(heard, "aaa");
    EXPECT_NEAR(node->getPosition().x, 35, 0.01);
}

TEST_F(SceneTest, OvershootingEaseOverASequenceCallsOnceAndLandsExactly) {
    SceneNode* node = scene().add<SceneNode>();
    node->runAction(act::ease(Ease::kBackOut,
                              act::sequence(act::moveTo(0.5f, {100, 0}), note('a'), act::moveTo(0.5f, {100, 100}))));
    runFor(0.6f);
    // The ease runs past 1 here, so the last move is carried beyond its target; the note at the
    // middle must not sound again on the way back.
    EXPECT_GT(node->getPosition().y, 100);
    runFor(0.4f);
    EXPECT_EQ(node->getPosition(), Vec2(100, 100));
    EXPECT_EQ(heard, "a");
    EXPECT_FALSE(node->hasRunningActions());
}

TEST_F(SceneTest, RestartLeavesOnlyKeptNodesEvenIfExitHooksAddMore) {
    const Weak<SceneNode> kept = scene().add<SceneNode>();
    kept->setKeptOnRestart(true);
    kept->runAction(act::sequence(act::delay(0.5f), note('x')));
    // Adds a node to the scene while the restart is taking nodes out, and that node has to go as
    // well.
    kept->add<ExitHook>()->hook = [&] { scene().add<SceneNode>(); };
    engine.director.sceneRestarted.connect(scene(), [&] { heard += 'r'; });

    engine.director.restartScene();
    // The restart is deferred: right after the call the child is still there, and it goes when
    // frames run.
    EXPECT_EQ(kept->getChildrenCount(), 1u);
    runFor(1);
    EXPECT_THAT(scene().getChildren(), testing::ElementsAre(kept.get()));
    EXPECT_EQ(kept->getChildrenCount(), 0u);
    // No "x": a kept node stays, but its pending action is ended.
    EXPECT_EQ(heard, "r");
}

}  // namespace
}  // namespace qm
