/*
 * Drives a game by named commands and reads back its replies. The driver is made on first use from
 * `options`, and quit() and kill() drop it, so that the next command opens a new one on the same
 * folder. Journal entries are gathered in _tJournal as they are fetched, and the lookups by kind,
 * field or channel filter that store.
 */
#include "support/game/GameTest.h"

#include "base/Json.h"
#include "driver/Probes.h"

namespace qm {

void PrintTo(const Value& value, std::ostream* out) { *out << toJson(value); }

void PrintTo(const Table& table, std::ostream* out) { *out << toJson(table); }

GameTest::GameTest() { options.game.dataFolder = _tFolder.path(); }

Driver& GameTest::driver() {
    std::string error;
    // A failed open throws instead of recording a failure, since there is no driver to return a
    // reference to.
    if (!_pDriver) _pDriver = Driver::open(options, error);
    if (!_pDriver) throw std::runtime_error("the game did not open: " + error);
    return *_pDriver;
}

Sandbox& GameTest::sandbox() { return *driver().getGame().getSandbox(); }

Table GameTest::run(const char* command, Table fields) {
    const Table reply = driver().execute(fields.set("do", command));
    EXPECT_TRUE(reply["ok"].asBool()) << toJson(fields) << ": " << reply["error"].asText();
    return reply;
}

void GameTest::startAtHome() {
    run("start");
    waitFor("LoginTopEntry");
}

void GameTest::quit() {
    // Read before the driver goes, so that the next game carries on from this time.
    options.clock = driver().getClock().now();
    _pDriver.reset();
}

void GameTest::kill() {
    options.clock = driver().getClock().now();
    run("kill");
    _pDriver.reset();
}

void GameTest::open(const std::string& screen, Table args) {
    run("open", {{"screen", screen}, {"args", std::move(args)}});
    wait(0.5);
}

// hasQuit() is asked first, so the screens are not searched once the game has quit.
bool GameTest::isOpen(const std::string& screen) { return !driver().hasQuit() && findRegisteredScreen(screen); }

std::string GameTest::saved(const std::string& key) {
    return run("get", {{"keys", Table::list({key})}})["values"][key].asText();
}

std::vector<Value> GameTest::journal(const char* kind) {
    const Table reply = run("journal");
    // Everything new is kept, whatever its kind, so that asking for "sound" first does not lose
    // the "host" entries for a later call.
    for (const Value& entry : reply["entries"].asTable().items()) _tJournal.push_back(entry);
    std::vector<Value> entries;
    for (const Value& entry : _tJournal) {
        if (entry["kind"] == kind) entries.push_back(entry);
    }
    return entries;
}

std::vector<std::string> GameTest::journalOf(const char* kind, const char* field) {
    std::vector<std::string> texts;
    for (const Value& entry : journal(kind)) texts.push_back(entry[field].toText());
    return texts;
}

std::vector<std::string> GameTest::events(const char* channel) {
    std::vector<std::string> names;
    for (const Value& entry : journal("host")) {
        if (entry["call"] == "trackEventCust" && entry["args"][1] == channel)
            names.push_back(entry["args"][2].asText());
    }
    return names;
}

void GameTest::clearJournal() {
    // Fetches what is pending and drops the reply, so that older entries cannot turn up in the
    // next journal().
    run("journal");
    _tJournal.clear();
}

}  // namespace qm
