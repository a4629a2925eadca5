#pragma once

#include "ui/Screen.h"

namespace qm {

class ColorLayer;

/// A modal screen. It stands in the middle of the window, pops in over a veil and out again, and keeps every touch
/// from what lies below for as long as it is in the scene.
class Dialog : public Screen {
public:
    /// Starts the pop-out; the dialog removes itself at its end.
    void closeSelf() override;
    /// From closeSelf on. Its buttons still take touches then, so one that must act only once asks this.
    bool isClosing() const { return _bClosing; }
    bool isShowing() const override { return Screen::isShowing() && !_bClosing; }

    /// Shows a cached dialog again.
    void reopen();

protected:
    using Screen::Screen;

    /// The pop-in. A replacement still calls addVeil, and ends in showOver.
    virtual void showStartAni();
    /// The pop-out. A replacement ends in closeOver.
    virtual void showEndAni();
    virtual void showOver() {}
    virtual void closeOver() { removeFromParent(); }
    /// Refills a cached dialog that is shown again.
    virtual void refreshCachedView() {}

    /// Puts the veil behind the layout, if it is not there yet, and fades it in.
    void addVeil();

    void placeLayout() override;
    void appear() override { showStartAni(); }

    ColorLayer* _pColorLayer = nullptr;

private:
    bool _bClosing = false;
};

}  // namespace qm
