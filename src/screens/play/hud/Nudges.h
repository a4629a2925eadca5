#pragma once

#include "data/Defs.h"

// What the HUD does to draw an idle player's eye.

namespace qm {

class Sprite;
class ToolBar;

/// Wiggles the hint icon while nobody touches the screen, and on the first levels calls the tutorial hand after it.
class IdleNudges {
public:
    explicit IdleNudges(Sprite& hintIcon) : _tHintIcon(hintIcon) {}

    void reset();
    void update(float dt, int sectionID);

private:
    static constexpr float kOff = -1;

    void showHintAni();

    Sprite& _tHintIcon;
    float _fUnTouchTimeForHintAniCounter = 0;
    float _fUnTouchTimeForGuideAniCounter = kOff;
};

/// Animates the tools that the player could use, one after another, whenever play has stalled.
class ToolGuide {
public:
    explicit ToolGuide(const ToolBar& tools) : _tTools(tools) {}

    void update(float dt);
    void stopToolActionRun();

private:
    void toolActionRun();
    void showGuide(kType::kTools tool, bool shown);

    const ToolBar& _tTools;
    float delayToolActionTime = firstToolGuideTime;
    bool isTooleffectIng = false;
};

}  // namespace qm
