/*
 * Checks which widget a touch reaches and what it reports, with a button that sits half outside
 * its panel. The fixture records the phases and clicks of that button, and each test changes one
 * condition, such as clipping, visibility, enabling or a widget on top, before it touches again.
 * Points are chosen so that the changed condition alone decides the outcome.
 */
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/NodeInfo.h"
#include "engine/widgets/WidgetFixture.h"
#include "engine/widgets/Widgets.h"

namespace qm {
namespace {

using enum TouchPhase;
using testing::ElementsAre;

class WidgetTouch : public WidgetFixture {
protected:
    WidgetTouch() {
        button->addTouchEventListener([this](TouchPhase phase) { phases.push_back(phase); });
        button->onClick([this] { ++clicks; });
    }

    // The panel covers 100 to 500 on both axes, the button 400 to 600 by 250 to 350.
    Panel* panel = place<Panel>(scene(), {300, 300}, {400, 400});
    // The position counts from the panel's lower left corner at (100, 100), so {400, 200} is (500,
    // 300) in the world.
    Button* button = place<Button>(*panel, {400, 200}, {200, 100});
    std::vector<TouchPhase> phases;
    int clicks = 0;
};

TEST_F(WidgetTouch, OnlyAReleaseInsideIsAClick) {
    // The finger leaves the button and comes back, which still ends in kEnded and a click.
    // Released outside, the same press ends in kCancelled.
    swipe({{450, 300}, {450, 600}, {460, 300}});
    EXPECT_THAT(phases, ElementsAre(kBegan, kMoved, kMoved, kEnded));
    phases.clear();
    swipe({{450, 300}, {450, 600}});
    EXPECT_THAT(phases, ElementsAre(kBegan, kMoved, kCancelled));
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTouch, AncestorsThatAreHiddenDisabledOrClippingKeepTouchesAway) {
    const auto clickedAt = [&](Vec2 point) {
        tap(point);
        // Reading the counter also resets it, so each tap is judged alone, and a double click
        // would count as a failure too.
        return std::exchange(clicks, 0) == 1;
    };
    // x = 550 is on the button but beyond the panel's edge at 500, so it works only until the
    // panel clips.
    EXPECT_TRUE(clickedAt({550, 300}));
    panel->setClippingEnabled(true);
    EXPECT_FALSE(clickedAt({550, 300}));
    EXPECT_TRUE(clickedAt({450, 300}));

    EXPECT_FALSE(clickedAt({450, 370}));
    // 160 high around y = 300 reaches from 220 to 380 and so takes in 370. The width of 0 does not
    // narrow the area, since x = 450 is still hit.
    button->setHitSize({0, 160});
    EXPECT_TRUE(clickedAt({450, 370}));

    panel->setVisible(false);
    EXPECT_FALSE(clickedAt({450, 300}));
    panel->setVisible(true);
    panel->setEnabled(false);
    EXPECT_FALSE(clickedAt({450, 300}));
    panel->setEnabled(true);
    button->setTouchEnabled(false);
    EXPECT_FALSE(clickedAt({450, 300}));
    // Switching touches off leaves the button looking bright, yet its description reports it as
    // not enabled.
    EXPECT_TRUE(button->isBright());
    EXPECT_FALSE(describeNode(*button).enabled);
}

TEST_F(WidgetTouch, AButtonDisabledWhilePressedDoesNotClick) {
    touch(kBegan, {450, 300});
    button->setEnabled(false);
    touch(kEnded, {450, 300});
    EXPECT_THAT(phases, ElementsAre(kBegan, kCancelled));
}

TEST_F(WidgetTouch, AWidgetOnTopSwallowsUnlessToldNotTo) {
    // Joins the scene after the panel and so lies above it, covering the point that is tapped on
    // the button.
    auto* box = place<CheckBox>(scene(), {450, 300}, {80, 80});
    std::vector<bool> states;
    box->onChanged([&](bool selected) { states.push_back(selected); });
    tap({450, 300});
    EXPECT_EQ(clicks, 0);
    box->setSwallowTouches(false);
    tap({450, 300});
    EXPECT_EQ(clicks, 1);
    // The box toggles at both taps. Only the second one also gets through to the button.
    EXPECT_THAT(states, ElementsAre(true, false));
}

TEST_F(WidgetTouch, AListenerMayRemoveTheWidget) {
    button->addTouchEventListener([this](TouchPhase phase) {
        // kEnded reaches the listener before the click is raised. Removing the panel takes the
        // button along, and the click must then not happen.
        if (phase == kEnded) panel->removeFromParent();
    });
    tap({450, 300});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(scene().getChildrenCount(), 0u);
}

}  // namespace
}  // namespace qm
