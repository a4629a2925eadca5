#pragma once

#include <memory>
#include <string>

#include "app/Options.h"

namespace qm {

class DesktopHost;
class Sandbox;

/// One run of the game: it owns every service, from the engine up. It has no window; whoever runs it feeds it frames.
///
/// The caller provides the Clock and the Random, and keeps them for longer.
class Game {
public:
    /// Null, with a line for the player in `error`, when the data folder cannot be used.
    static std::unique_ptr<Game> open(const GameOptions& options, std::string& error);
    /// The ordinary shutdown: rewards in flight are credited, the save is written, and the last upload gets a moment.
    /// After abandon(), none of that.
    ~Game();

    /// Makes the end of the run, between two frames, what a crash there would be: the destructor runs no shutdown,
    /// the save keeps what the frames committed and nothing more, and no request queued or under way is sent,
    /// answered or completed, nor any sent from now on. The sandbox keeps what it has stored and stops as usual.
    /// Destroy the game next.
    void abandon();

    /// The main routine, which ends by requesting the splash session.
    void start();
    bool isStarted() const { return _bStarted; }
    void frame(float dt);

    DesktopHost& getHost() const;
    /// Null with outside servers.
    Sandbox* getSandbox() const;

private:
    struct Services;

    explicit Game(std::unique_ptr<Services> services);

    std::unique_ptr<Services> _pServices;
    bool _bStarted = false;
    bool _bAbandoned = false;
};

}  // namespace qm
