#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Service.h"
#include "base/Signal.h"
#include "engine/scene/SceneNode.h"

namespace qm {

enum class ResolutionPolicy {
    kShowAll,     ///< The whole design area, with bars where the shapes differ.
    kFixedWidth,  ///< The design width fills the screen; the visible height follows the screen's shape.
};

/// The keys that edit a text entry.
enum class EditKey { kBackspace, kDelete, kLeft, kRight, kHome, kEnd, kReturn };

/// Owns the one scene, advances it frame by frame and routes input to it. It knows no window: a Window, or a driver
/// without one, feeds it time and input.
class Director : public Service<Director> {
public:
    /// `frameSize` is the device's screen in pixels.
    explicit Director(Size frameSize);
    ~Director();

    SceneNode& getScene() { return *_pScene; }

    Size getFrameSize() const { return _tFrameSize; }
    void setFrameSize(Size frameSize) { _tFrameSize = frameSize; }
    /// Fixes the visible area for the run; a resized window only scales it.
    void setDesignResolutionSize(Size designSize, ResolutionPolicy policy);
    /// The visible area in points; its origin is (0, 0).
    Size getWinSize() const { return _tWinSize; }

    float getTimeScale() const { return _fTimeScale; }
    void setTimeScale(float scale) { _fTimeScale = scale; }
    long getFrameCount() const { return _nFrameCount; }
    /// Seconds of frames since the start, before the time scale: the game's own time, which no change of the device
    /// clock moves. It runs slower than the world's while the game is held up, never faster.
    double getRunSeconds() const { return _fRunSeconds; }

    /// One frame: actions and ticking nodes, then `updated`, a requested restart, and `frameEnded`.
    void step(float dt);

    /// At the end of this frame, empties the scene (see SceneNode::setKeptOnRestart) and stops its actions.
    void restartScene() { _bRestartRequested = true; }
    /// True while a restart or the shutdown takes the scene down. Whatever is added then is taken down too.
    bool isClearingScene() const { return _bClearing; }
    /// Takes the scene down now, so that exit hooks run while the services they need still exist.
    void clearScene();

    /// Asks the main loop to stop.
    void end() { _bEndRequested = true; }
    bool isEndRequested() const { return _bEndRequested; }

    void handleTouch(TouchPhase phase, Vec2 location);
    void handleWheel(Vec2 location, float notches);

    /// Keeps a removed node's memory until the frame ends, since its own code may still be running.
    void destroyLater(std::unique_ptr<SceneNode> node) { _tRemoved.push_back(std::move(node)); }

    /// The scheduler: every frame, with the scaled frame time.
    Signal<float> updated;
    Signal<> sceneRestarted;
    Signal<> frameEnded;
    /// A new touch, before any listener is offered it.
    Signal<Vec2> touchBegan;

    // Emitted by whoever feeds the input.
    Signal<> backKeyPressed;
    Signal<> backKeyReleased;
    Signal<> shaken;
    Signal<> enteredForeground;
    Signal<const std::string&> textTyped;
    Signal<EditKey> editKeyPressed;

private:
    template <class Predicate>
    static void collect(SceneNode& node, Predicate wanted, std::vector<SceneNode*>& found);
    /// The nodes that tick or have actions, in the order of `collect`. Answers whether there were any.
    static bool collectBusy(SceneNode& node, std::vector<SceneNode*>& found);
    std::vector<SceneNode*> listenersFromTop() const;
    void beginTouch();
    void clearChildren(SceneNode& parent);

    std::unique_ptr<SceneNode> _pScene = std::make_unique<SceneNode>();
    std::vector<std::unique_ptr<SceneNode>> _tRemoved;
    Size _tFrameSize;
    Size _tWinSize;
    float _fTimeScale = 1;
    long _nFrameCount = 0;
    double _fRunSeconds = 0;

    Touch _tTouch;
    std::vector<Weak<SceneNode>> _tTouchClaims;

    bool _bRestartRequested = false;
    bool _bClearing = false;
    bool _bEndRequested = false;
};

inline Size getWinSize() { return Director::getInstance().getWinSize(); }

}  // namespace qm
