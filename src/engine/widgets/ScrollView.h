#pragma once

#include "engine/widgets/Panel.h"

namespace qm {

/// A window onto larger content that is dragged, flung or wheeled along one axis. Children belong in
/// getInnerContainer(), whose origin is its bottom left corner. A drag that starts on a widget inside scrolls too, and
/// cancels that widget's press.
///
/// Offsets and percentages count from the start of the content: its top, or its left end.
class ScrollView : public Panel {
public:
    /// A touch that has moved further than this many points is a drag.
    static constexpr float kDragThreshold = 15;

    ScrollView();

    SceneNode* getInnerContainer() const { return _pInner; }
    /// The content is never smaller than the view. The offset stays, as far as the new size allows.
    void setInnerContainerSize(Size size);
    Size getInnerContainerSize() const { return _pInner->getContentSize(); }
    void setContentSize(Size size) override;

    void setHorizontal(bool horizontal);
    bool isHorizontal() const { return _bHorizontal; }
    void setBounceEnabled(bool bounce) { _bBounce = bounce; }

    float getOffset() const { return _fOffset; }
    float getMaxOffset() const;
    /// Eases there, or jumps when no time is given.
    void scrollToOffset(float offset, float seconds = 0);
    void scrollToPercent(float percent, float seconds = 0) { scrollToOffset(getMaxOffset() * percent / 100, seconds); }
    void jumpToTop() { scrollToOffset(0); }
    /// Runs whenever the content has moved.
    void onScrolled(std::function<void()> listener) { _funcScrolled = std::move(listener); }

protected:
    /// The finger has let go, with the offset changing by `velocity` points a second.
    virtual void settle(float velocity);
    /// Positive notches go towards the start.
    virtual void turnWheel(float notches);

    bool interceptTouch(TouchPhase phase, const Touch& touch) override;
    void tick(float dt) override;

private:
    enum class Motion { kResting, kHeld, kDragged, kCoasting, kGliding };

    struct Glide {
        float from = 0;
        float to = 0;
        float seconds = 0;
        float elapsed = 0;
    };

    bool grab(Vec2 location);
    void letGo();
    void drag(const Touch& touch);
    void coast(float dt);
    void glide(float dt);
    void setMotion(Motion motion);
    void setOffset(float offset);
    float clampOffset(float offset) const;
    void fitContent();
    float alongAxis(Vec2 movement) const { return _bHorizontal ? -movement.x : movement.y; }

    SceneNode* _pInner;
    std::function<void()> _funcScrolled;
    Size _tWantedSize;
    Motion _kMotion = Motion::kResting;
    Glide _tGlide;
    /// Where the finger last was, in the view's own space.
    Vec2 _tFinger;
    float _fOffset = 0;
    float _fVelocity = 0;
    float _fDraggedThisFrame = 0;
    bool _bHorizontal = false;
    bool _bBounce = true;
};

}  // namespace qm
