/*
 * Draws the eye of a player who has stopped playing, through two timers fed by the frame time.
 * IdleNudges wiggles the hint icon at intervals and on early levels later asks the board for its
 * guide; reset() starts its wait again. ToolGuide waits, shows the guides of the useful tools in
 * turn and waits again, with a flag that holds the timer while a round is running.
 */
#include "screens/play/hud/Nudges.h"

#include "engine/gfx/Sprite.h"
#include "engine/scene/Action.h"
#include "player/finance/FinanceManager.h"
#include "screens/play/Play.h"
#include "screens/play/board/DesktopLayer.h"
#include "screens/play/hud/ToolBar.h"
#include "screens/play/hud/ToolPurse.h"

namespace qm {

void IdleNudges::reset() {
    _fUnTouchTimeForHintAniCounter = 0;
    _fUnTouchTimeForGuideAniCounter = kOff;
}

void IdleNudges::update(float dt, int sectionID) {
    using namespace TableConstant;
    _fUnTouchTimeForHintAniCounter += dt;
    if (_fUnTouchTimeForHintAniCounter >= CONST_HINT_NOTICE_MAX_INTEVAL) {
        showHintAni();
        _fUnTouchTimeForHintAniCounter = 0;
        // Zero arms the second timer, as kOff is negative; it begins to count in this same call.
        if (sectionID <= CONST_GUIDE_NOTICE_LEVEL_MAX_SECTION_ID) _fUnTouchTimeForGuideAniCounter = 0;
    }
    if (_fUnTouchTimeForGuideAniCounter < 0) return;

    _fUnTouchTimeForGuideAniCounter += dt;
    if (_fUnTouchTimeForGuideAniCounter < CONST_GUIDE_NOTICE_INTERVAL_AFTER_HINT_NOTICE) return;
    _fUnTouchTimeForGuideAniCounter = kOff;
    if (DesktopLayer* board = currentBoard()) board->showGuide();
}

void IdleNudges::showHintAni() {
    std::vector<Action> steps;
    // The turns are relative and add up to 0, so after 9 x 0.05 = 0.45 seconds the icon is back at
    // its old angle.
    for (const float degrees : {-20.f, 20.f, -15.f, 15.f, -10.f, 10.f, -5.f, 5.f, 0.f}) {
        steps.push_back(act::rotateBy(0.05f, degrees));
    }
    steps.push_back(act::call([this] { _tHintIcon.setAdditive(false); }));
    _tHintIcon.setAdditive(true);
    _tHintIcon.stopAllActions();
    _tHintIcon.runAction(act::sequence(std::move(steps)));
}

void ToolGuide::update(float dt) {
    if (isTooleffectIng) return;
    delayToolActionTime -= dt;
    if (delayToolActionTime > 0) return;
    isTooleffectIng = true;
    // Set already for the next round, but it does not run down until the flag is cleared.
    delayToolActionTime = firstToolGuideTime;
    toolActionRun();
}

void ToolGuide::toolActionRun() {
    PerTool<int> freeUses{};
    PerTool<bool> visible{};
    for (const auto tool : kAllTools) {
        freeUses[tool] = freeUsesOf(tool);
        visible[tool] = _tTools[tool].button->isVisible();
    }
    const auto tools = getToolType(freeUses, FinanceManager::getInstance().getCount(kType::kFinance::kCoin), visible);

    float delay = 0;
    for (const auto tool : tools) {
        // Only the last tool's hiding ends the round, so update() cannot start another while
        // guides are still to come.
        const auto hide = [this, tool, isLast = tool == tools.back()] {
            showGuide(tool, false);
            if (isLast) isTooleffectIng = false;
        };
        // Each guide waits for its own start, at 0, 1 and 2 times the interval.
        _tTools[tool].guide->runAction(act::sequence(act::after(delay, [this, tool] { showGuide(tool, true); }),
                                                     act::after(toolGuideShowTime, hide)));
        delay += eachToolGuideInterval;
    }
}

// Stopping the actions also drops the step that would clear the flag, so it is cleared by hand
// here; otherwise update() would never start a round again.
void ToolGuide::stopToolActionRun() {
    for (const auto tool : kAllTools) {
        _tTools[tool].guide->stopAllActions();
        showGuide(tool, false);
    }
    delayToolActionTime = firstToolGuideTime;
    isTooleffectIng = false;
}

void ToolGuide::showGuide(kType::kTools tool, bool shown) {
    const ToolBar::Widgets& widgets = _tTools[tool];
    widgets.guide->setVisible(shown);
    // The guide stands in for the icon, so exactly one of the two is visible.
    widgets.icon->setVisible(!shown);
    if (shown) {
        widgets.guide->getTimeline().gotoFrameAndPlay(0, true);
    } else {
        widgets.guide->getTimeline().pause();
    }
}

}  // namespace qm
