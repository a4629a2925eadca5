#pragma once

#include <cstddef>
#include <vector>

#include "engine/gfx/Sprite.h"

namespace qm {

class DesktopLayer;
class Stroke;

/// The tutorial hand. It traces one of the level's words on the wheel, but never has it judged. The stroke hears it
/// as a finger only on the tiles of the word, since its straight way from one to the next may cross the corner of a
/// tile between them, which a finger would join.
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
    /// Joins the tiles that the hand has reached, and runs the line to it.
    void trace();

    const DesktopLayer& _tBoard;
    Stroke& _tStroke;
    Step _kGuideStep = Step::kOff;
    /// The tiles of the word, in order.
    std::vector<Vec2> _tWay;
    /// How many of them the hand has reached, and how many the stroke has joined.
    std::size_t _nReached = 0;
    std::size_t _nJoined = 0;
};

}  // namespace qm
