#pragma once

#include "ui/Node.h"

namespace qm {

/// What the registry opens by name: a Layer or a Dialog. Either may be opened as the other.
///
/// Its layout's "lang" texts follow a change of language by themselves.
class Screen : public Node {
public:
    /// 0 until the registry has taken it, which is after the set-up.
    int getUIIndex() const { return _nUIIndex; }
    /// A cached dialog stays in the scene, and hides in place of closing.
    bool isCached() const { return _bIsCache; }

    /// Removes the screen at once; a dialog pops out first.
    virtual void closeSelf() { removeFromParent(); }
    /// Whether it is on show and not on its way out.
    virtual bool isShowing() const { return isRunning() && isVisible(); }

protected:
    using Node::Node;

    void onEnter() override;
    void onExit() override;

    bool onTouchBegin(const Touch&) override { return true; }
    void onTouchMoved(const Touch&) override {}
    void onTouchEnded(const Touch&) override {}

    bool _bIsCache = false;

private:
    friend class UIManager;

    int _nUIIndex = 0;
    /// Hosts the framework's own listeners, so that the screen may listen to the same events.
    Owner _tFrameworkHost;
};

/// A full-screen screen: it stands at the scene's origin, with its layout in the middle of the window. Touches pass
/// through it unless it sets touchListener().swallow.
class Layer : public Screen {
protected:
    using Screen::Screen;

    void placeLayout() override;
};

/// The event that tells the registry that a screen has left the scene.
std::string removalEventOf(int uiIndex);

}  // namespace qm
