#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Service.h"
#include "base/Value.h"
#include "data/Types.h"
#include "flow/BackKey.h"
#include "flow/GameClocks.h"

namespace qm {

class SceneNode;
class Screen;
class SessionCreator;

/// Runs the game's frame and the flow between sessions.
class SceneManager : public Service<SceneManager> {
public:
    SceneManager();
    ~SceneManager();

    void addSessionCreator(kType::kSession kind, std::unique_ptr<SessionCreator> creator);
    SessionCreator* getSessionCreator(kType::kSession kind) const;

    /// Requests a session; its build begins on the next frame, or once the build under way has ended. The old
    /// session's layers stay until the new one is whole, except that a request for the main session takes every
    /// screen down at the end of this frame.
    void gotoSession(kType::kSession kind, Args args = {});

    /// The session being built or running, and the one before it.
    kType::kSession getCurSession() const { return _kCurSession; }
    kType::kSession getLastSession() const { return _kLastSession; }
    /// From a request until the last step of its build.
    bool isSwitching() const { return _bChangeToTargetSessionNextFrame || _bBuilding; }

    SceneNode& getScene() const;
    SceneNode& getDiaLogLayer() const;

    bool isAdInterActived() const { return true; }
    /// Starts the 30 s sync with the game server afresh. It runs until the next return to the home screen.
    void heartBeat();

    /// Ten invented first names for the ticker, drawn anew from time to time.
    const std::vector<std::string>& getCashBroadNameArr() const { return _tClocks.names(); }

    /// Seconds counted toward the next timed interstitial; the ad policy resets it.
    int _showAdTime = 0;
    /// Normal levels passed in this run, as the older level-clear dialog counts them.
    int _nNormalSectionsPassNum = 0;

private:
    struct Request {
        kType::kSession kind;
        Args args;
    };

    void update(float dt);
    void runBuildStep();
    void procChangingToTargetSession();

    std::map<kType::kSession, std::unique_ptr<SessionCreator>> _tSessionCreator;
    kType::kSession _kCurSession = kType::kSession::kNone;
    kType::kSession _kLastSession = kType::kSession::kNone;
    bool _bChangeToTargetSessionNextFrame = false;
    bool _bBuilding = false;
    std::optional<Request> _tWaitingRequest;
    Weak<Screen> _pLoadingLayer;
    std::vector<int> _tLayersReadyToRemove;

    GameClocks _tClocks;
    BackKey _tBackKey;
};

}  // namespace qm
