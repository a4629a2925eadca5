/*
 * Checks how screens are shown, listed, closed and fed with layouts and sheets, along with the
 * events and the state machine beside them. The screens come from a small table made for these
 * tests, and the probes among them report back through callbacks passed in their arguments. Time
 * moves only when a test steps the director, so a test can look at a dialog halfway through its
 * closing. The scene is cleared after each test, while the registry is still there.
 */
#include <gmock/gmock.h>

#include "base/ManualClock.h"
#include "base/TempDir.h"
#include "engine/Engine.h"
#include "engine/layout/LayoutCache.h"
#include "engine/layout/LayoutNode.h"
#include "engine/widgets/Text.h"
#include "host/DesktopHost.h"
#include "ui/ResManager.h"
#include "ui/ScreenTable.h"
#include "ui/Ui.h"
#include "ui/state/StateMachine.h"

namespace qm {
namespace {

using testing::ElementsAre;

/// A screen without a layout that takes its name from the arguments, and reports its touches and its end.
template <class Base>
class Probe : public Base {
public:
    // Names sheets although there is no layout, so that the tests can watch them being loaded and
    // released. The base is a template parameter, so its members are found only through `this`.
    Probe() { this->_strPicName = "TranslateLayerViewRes"; }

private:
    void initData(const Args& args) override {
        // Replaces the registered name, so that several probes made from "dialog" can be told
        // apart, and one can pass for "WinDialog".
        this->_strName = args["name"].asText();
        _funcClosed = args["closed"].asCallback();
        _funcTouched = args["touched"].asCallback();
    }
    void onClose() override { _funcClosed(); }
    void onTouchEnded(const Touch&) override { _funcTouched(); }

    Callback _funcClosed;
    Callback _funcTouched;
};

/// A screen with the layout and the sheets of the one it is named after.
template <const char* name>
class Borrowed : public Layer {
public:
    Borrowed() : Layer(name) {}
};

// A string literal cannot be a template argument, so the names are arrays with static storage.
constexpr char kCurtain[] = "TranslateLayer";
constexpr char kAlert[] = "AlertDialog";

ScreenTable probes() {
    ScreenTable screens;
    screens.add<Borrowed<kCurtain>>("curtain");
    screens.add<Borrowed<kAlert>>("alert");
    screens.add<Probe<Layer>>("layer");
    screens.add<Probe<Dialog>>("dialog");
    screens.add<Probe<Layer>>("WaitingLayer");
    return screens;
}

// Counts the node itself and all below it, so a node without children gives 1. Comparing two
// counts tells a whole layout from a partial one.
std::size_t countNodes(const SceneNode& node) {
    std::size_t count = 1;
    for (const SceneNode* child : node.getChildren()) count += countNodes(*child);
    return count;
}

class UIManagerTest : public testing::Test {
protected:
    // Members are destroyed in reverse order, the Ui before the engine. Clearing here takes the
    // screens down while their registry still exists.
    void TearDown() override { engine.director.clearScene(); }

    Screen* dialog(const char* name, Args args = {}) {
        return registry.showDialogByName("dialog", kZorder::kNormalDialog, args.set("name", name));
    }

    void run(int frames) {
        while (frames-- > 0) engine.director.step(1.f / 60);
    }

    std::vector<std::string> dialogNames() const {
        std::vector<std::string> names;
        for (const Screen* screen : registry.getDialogs()) names.push_back(screen->getScreenName());
        return names;
    }

    // Declared first, so that the folder outlives the engine and the host that were given its
    // path.
    TempDir folder;
    ManualClock clock{0};
    Engine engine{{.writablePath = folder.path()}};
    DesktopHost host{{.dataFolder = folder.path(), .driven = true}};
    Ui ui{probes()};
    UIManager& registry = ui.registry;
};

TEST_F(UIManagerTest, ADialogBlocksTouchesUntilItHasPoppedOut) {
    int touches = 0;
    registry.showLayerByName("layer", 1, {{"touched", Callback([&] { ++touches; })}});
    const auto tap = [&] {
        engine.director.handleTouch(TouchPhase::kBegan, {5, 5});
        engine.director.handleTouch(TouchPhase::kEnded, {5, 5});
    };

    dialog("A")->closeSelf();
    // Popping out lasts 24 frames: after 23 the dialog still keeps the tap from the layer, and one
    // frame later the layer gets it.
    run(23);
    tap();
    EXPECT_EQ(touches, 0);
    run(1);
    tap();
    EXPECT_EQ(touches, 1);
    EXPECT_THAT(dialogNames(), ElementsAre());
}

TEST_F(UIManagerTest, BulkCloseUnlistsAtOnceAndSparesTheNamed) {
    const Weak<Screen> closing = dialog("A");
    dialog("B");
    // The names passed are the ones to spare.
    registry.removeAllDialogs({"B"});

    EXPECT_THAT(dialogNames(), ElementsAre("B"));
    // Off the list, the screen still lives until it has popped out, and the weak handle turns
    // empty only then.
    EXPECT_TRUE(closing);
    run(24);
    EXPECT_FALSE(closing);
}

TEST_F(UIManagerTest, AProtectedDialogOnTopKeepsAllOpen) {
    EXPECT_EQ(registry.removeTopMostDialog(), "");
    dialog("A");
    dialog("WinDialog");
    // An empty answer means that nothing was closed: above for want of a dialog, here because the
    // protected one is on top. The one beneath is not taken in its place, but removal by name
    // still works.
    EXPECT_EQ(registry.removeTopMostDialog(), "");
    registry.removeDialogByName("WinDialog");
    EXPECT_EQ(registry.removeTopMostDialog(), "A");
}

TEST_F(UIManagerTest, ARestartAlsoTakesDownWhatAClosingDialogOpens) {
    // Opens another dialog from onClose, in the middle of the teardown.
    dialog("A", {{"closed", Callback([&] { dialog("stray"); })}});
    engine.director.restartScene();
    run(1);

    EXPECT_THAT(dialogNames(), ElementsAre());
    // The list alone would not show a node left behind in the scene, so the children are counted
    // too.
    EXPECT_EQ(registry.getDiaLogLayer().getChildrenCount(), 0u);
}

TEST_F(UIManagerTest, SheetsStayUntilTheLastScreenThatUsesThemLeaves) {
    const auto isLoaded = [&] { return engine.spriteFrames.hasFrame("TranslateLayerViewRes1/seal.png"); };
    Screen* first = dialog("A");
    Screen* second = dialog("B");

    first->removeFromParent();
    // The frame gives a delayed release the chance to show; the sheets must stay, as the second
    // dialog still uses them.
    run(1);
    EXPECT_TRUE(isLoaded());
    second->removeFromParent();
    EXPECT_FALSE(isLoaded());
}

// A layout built ahead waits with its sheets, and goes to the first screen made from it, in the language then shown.
TEST_F(UIManagerTest, AScreenTakesTheLayoutBuiltAheadForIt) {
    const auto isLoaded = [&] { return engine.spriteFrames.hasFrame("TranslateLayerViewRes1/seal.png"); };
    registry.buildAhead(kCurtain);
    EXPECT_TRUE(isLoaded());
    registry.dropBuiltAhead();
    EXPECT_FALSE(isLoaded());

    registry.buildAhead(kCurtain);
    Screen* curtain = registry.showLayerByName("curtain");
    // The curtain has used up the layout, so none is left to take. The sheets now depend on the
    // curtain and go when it leaves.
    EXPECT_EQ(registry.takeBuiltAhead("TranslateLayerView.csb"), nullptr);
    curtain->removeFromParent();
    EXPECT_FALSE(isLoaded());

    const SheetHold common("CommonRes");
    registry.buildAhead(kAlert);
    // Set after the layout was built, so the title can only read "now LANG_CONFIRM" if texts are
    // translated when the screen takes the layout.
    LayoutCache::getInstance().setTranslator([](const std::string& key) { return "now " + key; });
    Screen* alert = registry.showLayerByName("alert");
    EXPECT_EQ(alert->find<Text>("Text_title")->getString(), "now LANG_CONFIRM");
}

// In slices, it is there for a screen only once whole; a screen that wants it sooner has the rest built at once.
TEST_F(UIManagerTest, ALayoutBuiltAheadInSlicesIsWholeAtItsLastSlice) {
    const SheetHold common("CommonRes");
    // A layout loaded in one go gives the node count that both passes below must reach.
    const std::size_t nodes = countNodes(*loadLayout("AlertDialogView.csb"));
    for (const bool early : {false, true}) {
        // Starts at 1 to include the call that answers true, which the loop body does not count:
        // two unfinished calls and a last one make 3.
        int slices = 1;
        while (!registry.buildAheadInSlices(kAlert, 4)) {
            EXPECT_FALSE(registry.hasBuiltAhead("AlertDialogView.csb"));
            // Leaves the layout unfinished after one call, so that taking it has to build the
            // rest.
            if (early) break;
            ++slices;
        }
        if (!early) {
            EXPECT_GE(slices, 2);
        }
        EXPECT_EQ(registry.hasBuiltAhead("AlertDialogView.csb"), !early);
        // Taking also empties the registry, so the second pass starts from nothing.
        const std::unique_ptr<LayoutNode> layout = registry.takeBuiltAhead("AlertDialogView.csb");
        ASSERT_NE(layout, nullptr);
        EXPECT_EQ(countNodes(*layout), nodes);
    }
    // Once whole, the next call builds it anew.
    ASSERT_TRUE(registry.buildAheadInSlices(kAlert, 1000));
    EXPECT_FALSE(registry.buildAheadInSlices(kAlert, 4));
}

TEST_F(UIManagerTest, UnmatchedRepliesDoNotUnbalanceTheWaitingOverlay) {
    // A reply before any request must not count against the two requests that follow, which
    // together show one overlay.
    registry.subWaitingLayerRef();
    registry.addWaitingLayerRef();
    registry.addWaitingLayerRef();
    EXPECT_EQ(registry.getLayers().size(), 1u);
}

TEST_F(UIManagerTest, AHostKeepsItsFirstListenerAndLosesItOnLeaving) {
    std::string heard;
    Screen* screen = dialog("A");
    // The screen is the listener's host. Its second listener for the same event is ignored, and
    // its removal ends the first, so "2" goes unheard.
    ui.events.addEventListener("ping", *screen, [&](const Value& datas) { heard += datas.asText(); });
    ui.events.addEventListener("ping", *screen, [&] { heard += "second"; });

    ui.events.dispatchEvent("ping", "1");
    screen->removeFromParent();
    ui.events.dispatchEvent("ping", "2");
    EXPECT_EQ(heard, "1");
}

TEST_F(UIManagerTest, AStateIsEnteredAgainOnlyByForce) {
    struct Recording : State {
        Recording(int id, std::string& log) : State(id), log(log) {}
        void onEnter(const Args&) override { log += "+" + std::to_string(getTypeID()); }
        void onExit() override { log += "-" + std::to_string(getTypeID()); }
        std::string& log;
    };
    // Declared before the machine, whose states keep a reference to it.
    std::string log;
    StateMachine machine(kType::kStateMachine::kNone, engine.director.getScene());
    for (const int id : {1, 2}) machine.addState(std::make_unique<Recording>(id, log));

    // The first 1 logs +1, the repeated 1 nothing, and 2 logs -1+2. Forcing 2 adds -2+2. The
    // unknown 9 then leaves no current state and logs no exit.
    for (const int id : {1, 1, 2}) machine.toState(id);
    machine.toState(2, true);
    machine.toState(9);
    EXPECT_EQ(log, "+1-1+2-2+2");
    EXPECT_EQ(machine.getCurState(), nullptr);
}

}  // namespace
}  // namespace qm
