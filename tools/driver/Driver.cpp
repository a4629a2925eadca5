// The driver itself, and the commands that set a run up and move it on.

#include "driver/Driver.h"

#include <fmt/format.h>

#include "base/Json.h"
#include "data/Settings.h"
#include "driver/Probes.h"
#include "engine/io/HttpClient.h"
#include "engine/io/KeyValueStore.h"
#include "engine/platform/Window.h"
#include "engine/scene/Director.h"
#include "flow/SceneManager.h"
#include "host/DesktopHost.h"
#include "player/save/SavedStrings.h"

namespace qm {
namespace {

constexpr double kMaxRequestWait = 2;
constexpr double kMaxWaitSeconds = 7 * 86400;
// A hundred years of 366 days, in seconds; `clock` accepts up to this much in either direction.
constexpr double kMaxClockJump = 100.0 * 366 * 86400;

}  // namespace

Driver::Driver(const DriverOptions& options)
    : _tClock(options.clock), _tRandom(options.seed), _bWatched(options.window) {}

// The empty command tells quit() that nobody asked for this end. After an earlier quit both
// pointers are already empty and it releases nothing.
Driver::~Driver() { quit({}); }

std::unique_ptr<Driver> Driver::open(DriverOptions options, std::string& error) {
    options.game.driven = true;
    std::unique_ptr<Driver> driver(new Driver(options));
    driver->_pGame = Game::open(options.game, error);
    // The window is opened here just when it is to be watched, since frame() then uses it without
    // a check. Otherwise it waits for the first getWindow(), such as that of `shot`. On failure
    // the half-built driver is destroyed on return.
    if (!driver->_pGame || (options.window && !driver->getWindow(error))) return nullptr;
    driver->_tJournal.watch(*driver->_pGame);
    return driver;
}

Window* Driver::getWindow(std::string& error) {
    if (!_pWindow) _pWindow = Window::open({.title = "Quillmere (driven)", .headless = !_bWatched}, error);
    return _pWindow.get();
}

Table Driver::execute(const Value& command) {
    struct Known {
        std::string_view name;
        Table (Driver::*run)(const Value&);
        // Commands with this set are refused until `start` has run, so they may rely on a started
        // game.
        bool needsStart = true;
    };
    // A new command needs a row here besides its method. The rows marked false also work on a game
    // that is open but not started.
    static constexpr Known kCommands[] = {
        {"put", &Driver::put, false},
        {"get", &Driver::get, false},
        {"host", &Driver::setHost, false},
        {"start", &Driver::start, false},
        {"wait", &Driver::wait},
        {"clock", &Driver::moveClock, false},
        {"tap", &Driver::tap},
        {"touch", &Driver::touch},
        {"swipe", &Driver::swipe},
        {"type", &Driver::type},
        {"back", &Driver::back},
        {"shake", &Driver::shake},
        {"foreground", &Driver::foreground},
        {"open", &Driver::openScreen},
        {"session", &Driver::session},
        {"state", &Driver::state, false},
        {"widget", &Driver::widget},
        {"tree", &Driver::tree},
        {"journal", &Driver::journal, false},
        {"screens", &Driver::screens, false},
        {"shot", &Driver::shot},
        {"quit", &Driver::quit, false},
        {"kill", &Driver::kill, false},
    };
    const std::string name = command["do"].asText();
    const auto known = std::ranges::find(kCommands, name, &Known::name);

    Table reply;
    if (known == std::end(kCommands)) {
        reply =
            failure(name.empty() ? "a command is an object with a text under \"do\"" : "there is no command " + name);
    } else if (hasQuit()) {
        // Must be tested before isStarted() below, as `_pGame` is null once the game has ended.
        // The journal stays readable because it belongs to the driver, and a second `quit`
        // succeeds.
        reply = name == "journal" || name == "quit" ? (this->*known->run)(command) : failure("the game has ended");
    } else if (known->needsStart && !_pGame->isStarted()) {
        reply = failure("the game has not been started");
    } else {
        reply = (this->*known->run)(command);
        // The game may ask to end while a command runs. The empty command then leaves
        // wasToldToQuit() false, which tells this end from a `quit` or `kill`. After those two
        // there is nothing left to end, hence the first test.
        if (!hasQuit() && Director::getInstance().isEndRequested()) quit({});
    }
    // The commands themselves never set "ok": it follows from whether they answered with an
    // "error".
    return reply.set("ok", !reply.has("error"));
}

std::string Driver::executeLine(std::string_view line) {
    std::string error;
    // Nulls are kept because some commands give them a meaning, as `host` does for an answer.
    const auto command = parseJson(line, &error, JsonNulls::kKeep);
    return toJson(command ? execute(*command) : failure("not JSON: " + error).set("ok", false));
}

// Must not be called once hasQuit() is true. The clock moves before the game's step, so the game
// sees the new time within the same frame. Window events are pumped before frameBegan and the
// window is drawn after frameEnded, which keeps both out of the time measured between the two
// signals.
void Driver::frame() {
    repliesAwaited.emit();
    HttpClient::getInstance().waitUntilIdle(kMaxRequestWait);
    _tClock.advance(1.0 / 60);
    if (_bWatched) _pWindow->pumpEvents();
    frameBegan.emit();
    _pGame->frame(ANIMATION_INTERVAL);
    frameEnded.emit();
    if (_bWatched) _pWindow->draw();
}

Table Driver::put(const Value& command) {
    if (!command["values"].isTable()) return failure("put needs \"values\"");
    // A first pass checks every value before the second writes any, so a refused command changes
    // nothing in the save.
    for (const auto& [key, value] : command["values"].asTable()) {
        if (value.isTable() || isJsonNull(value))
            return failure(fmt::format("the value of \"{}\" must be a text", key.text()));
    }
    for (const auto& [key, value] : command["values"].asTable()) setStr(key.text(), value.toText());
    return KeyValueStore::getInstance().commit() ? Table() : failure("the save could not be written");
}

Table Driver::get(const Value& command) {
    if (!command["keys"].asTable().isList()) return failure("get needs a list of \"keys\"");
    Table values;
    for (const Value& key : command["keys"].asTable().items()) {
        const auto value = findStr(key.toText());
        // A missing key answers null, which keeps it apart from one that holds an empty text.
        values.set(key.toText(), value ? Value(*value) : jsonNull());
    }
    return {{"values", values}};
}

Table Driver::setHost(const Value& command) {
    if (!command["values"].isTable()) return failure("host needs \"values\"");
    for (const auto& [call, answer] : command["values"].asTable()) {
        // A null answer is passed on as an empty Value. The first refused call ends the command,
        // but the answers set before it stay.
        if (auto error = _pGame->getHost().setAnswer(call.text(), isJsonNull(answer) ? Value() : answer))
            return failure(*error);
    }
    return {};
}

Table Driver::start(const Value&) {
    if (_pGame->isStarted()) return failure("the game has been started already");
    _pGame->start();
    return {};
}

Table Driver::wait(const Value& command) {
    // The default of -1 makes a missing number fail the range check below.
    const double seconds = command["seconds"].asNumber(-1);
    if (seconds < 0 || seconds > kMaxWaitSeconds) return failure("wait needs \"seconds\", from 0 to a week");
    const std::string until = command["until"].asText();
    // A screen counts as arrived when it is registered as a dialog or layer and no session switch
    // is still under way.
    const auto hasArrived = [&] {
        return !until.empty() && findRegisteredScreen(until) && !SceneManager::getInstance().isSwitching();
    };
    // Half a second is 30 frames, and 0.004 s rounds to none. The test comes before each frame, so
    // a screen that is already there costs no time.
    for (long left = std::lround(seconds * 60); left > 0 && !hasArrived(); --left) {
        if (Director::getInstance().isEndRequested()) break;
        frame();
    }
    return until.empty() || hasArrived() ? Table() : failure(fmt::format("{} did not appear in {} s", until, seconds));
}

Table Driver::moveClock(const Value& command) {
    const Value& seconds = command["add"];
    if (!seconds.isNumber() || std::abs(seconds.asNumber()) > kMaxClockJump)
        return failure("clock needs \"add\" in seconds");
    // No frame runs here, so the game meets the jump in its next one.
    _tClock.advance(seconds.asNumber());
    return {};
}

Table Driver::journal(const Value&) { return {{"entries", _tJournal.take()}}; }

Table Driver::shot(const Value& command) {
    const std::string file = command["file"].asText();
    if (file.empty()) return failure("shot needs a \"file\"");
    std::string error;
    Window* window = getWindow(error);
    if (!window) return failure(error);
    return window->saveScreenshot(file) ? Table() : failure("cannot write " + file);
}

Table Driver::quit(const Value& command) {
    // A command from a caller is never nil; the destructor and execute() pass an empty one for an
    // end that was not ordered.
    _bToldToQuit = !command.isNil();
    _pWindow.reset();
    _pGame.reset();
    return {};
}

Table Driver::kill(const Value& command) {
    // Has to come before quit(), which releases the game.
    _pGame->abandon();
    return quit(command);
}

}  // namespace qm
