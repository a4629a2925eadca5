#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/Game.h"
#include "base/ManualClock.h"
#include "base/Random.h"
#include "base/Signal.h"
#include "driver/Journal.h"
#include "engine/scene/Touch.h"

namespace qm {

class SceneNode;
class Window;

struct DriverOptions {
    GameOptions game;
    std::uint64_t seed = 1;
    /// Seconds since the epoch at the start.
    std::int64_t clock = 1781524800;
    /// Shows every frame in a window.
    bool window = false;
};

/// The whole game, headless, stepped by the commands of docs/driver.md. Time moves only with frames.
class Driver {
public:
    /// Null, with the reason in `error`, when the game cannot be opened.
    static std::unique_ptr<Driver> open(DriverOptions options, std::string& error);
    ~Driver();

    /// The reply has "ok", and "error" when that is false.
    Table execute(const Value& command);
    /// The same between two lines of JSON.
    std::string executeLine(std::string_view line);

    /// One frame of 1/60 s, after the requests in flight have been answered.
    void frame();
    /// Around the game's own share of each frame, for whoever times it.
    Signal<> frameBegan;
    /// Before those: a touch is about to be handled, and then the replies to open requests are about to be awaited.
    Signal<> touchSent;
    Signal<> repliesAwaited;
    Signal<> frameEnded;

    /// Whether `quit` or `kill` has been given, or the game has ended itself.
    bool hasQuit() const { return !_pGame; }
    bool wasToldToQuit() const { return _bToldToQuit; }
    Game& getGame() const { return *_pGame; }
    ManualClock& getClock() { return _tClock; }
    /// Opened on first use; null, with the reason in `error`, if that fails.
    Window* getWindow(std::string& error);

private:
    explicit Driver(const DriverOptions& options);

    // The commands. Each answers its reply's fields, or failure().
    Table put(const Value& command);
    Table get(const Value& command);
    Table setHost(const Value& command);
    Table start(const Value& command);
    Table wait(const Value& command);
    Table moveClock(const Value& command);
    Table tap(const Value& command);
    Table touch(const Value& command);
    Table swipe(const Value& command);
    Table type(const Value& command);
    Table back(const Value& command);
    Table shake(const Value& command);
    Table foreground(const Value& command);
    Table openScreen(const Value& command);
    Table session(const Value& command);
    Table state(const Value& command);
    Table widget(const Value& command);
    Table tree(const Value& command);
    Table journal(const Value& command);
    Table screens(const Value& command);
    Table shot(const Value& command);
    Table quit(const Value& command);
    Table kill(const Value& command);

    static Table failure(const std::string& reason) { return {{"error", reason}}; }
    void touchFrame(TouchPhase phase, Vec2 location);
    Value withCallbacks(const Value& argument);

    ManualClock _tClock;
    Random _tRandom;
    Journal _tJournal;
    std::unique_ptr<Game> _pGame;
    std::unique_ptr<Window> _pWindow;
    bool _bWatched;
    bool _bToldToQuit = false;
};

}  // namespace qm
