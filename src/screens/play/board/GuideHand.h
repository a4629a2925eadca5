#pragma once

#include "engine/gfx/Sprite.h"

namespace qm {

class DesktopLayer;
class Stroke;

/// The tutorial hand. It traces one of the level's words on the wheel as a finger would, but never has it judged.
class GuideHand : public Sprite {
public:
    GuideHand(const DesktopLayer& board, Stroke& stroke);

    /// It starts on the next frame, unless it is under way.
    void request();
    /// Fades out and takes its stroke with it.
    void interrupt();
    /// Call it every frame.
    void guideOperate();

private:
    enum class Step { kOff, kRequested, kMoving, kFinishing };

    void start();

    const DesktopLayer& _tBoard;
    Stroke& _tStroke;
    Step _kGuideStep = Step::kOff;
    /// Where the stroke last heard of the hand.
    Vec2 _posTraced;
};

}  // namespace qm
