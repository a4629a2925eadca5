#pragma once

#include <functional>
#include <optional>

#include "engine/skeleton/SkeletonAnimation.h"

namespace qm {

class BubbleDialog;

/// The figure that floats over a challenge's grid with a balloon for each life. He only shows the chain's state and
/// changes none of it. A move calls back when it ends, unless he has been removed first.
class Prince : public SkeletonAnimation {
public:
    /// `room` is the size of the grid's panel, which lies around the origin of his parent.
    explicit Prince(Size room);

    void slideIn(std::function<void()> onArrival = {});
    /// The right edge of where he rests, from his parent's origin, whether or not he has been dragged away.
    float restingRight() const { return _fRestingRight; }
    /// Praises a combo of two or more.
    void showFloatNode(int combo);
    /// Rises or sinks a step. Moves that overlap add up, as far as his range goes.
    void movePrinceNode(bool down, std::function<void()> onMoved);
    /// For a life that has just been taken: its balloon bursts and he sinks a step.
    void mournLife(std::function<void()> onMoved);
    void princeSay(const std::string& text);

    // Dragging, by points of the screen.

    /// Starts a drag if the point is on him.
    void grabAt(Vec2 point);
    void dragTo(Vec2 point);
    /// Answers whether he was being dragged.
    bool release();

private:
    enum class Facing { kFront, kLeft, kRight };

    struct Drag {
        Vec2 _princeOriginPosition;
        Vec2 _touchBeginPosition;
        /// Where he was when he last turned.
        Vec2 _touchLastPosition;
    };

    void tick(float dt) override;
    Vec2 fixedPrincePosition(Vec2 point) const;

    void updateSkeletonStandWithLife();
    void updateSkeletonVerMoveAnimation(bool down);
    void updateSkeletonLeftRightMoveAnimation(Facing facing);
    /// The animation of that move for so many balloons, if there is one.
    void mixPrinceAnimation(int balloons, const char* move);
    void onFrameEvent();

    Size _tRoom;
    float _fRestingRight = 0;
    BubbleDialog* _pBubbleDialogView;
    std::optional<Drag> _tDrag;
    /// He starts above his range.
    bool _bHasSlidIn = false;
    Facing _princeLeftRightMoveState = Facing::kFront;
    /// Of the last move asked for; empty while he stands.
    std::string _plastAnimationName;
};

}  // namespace qm
