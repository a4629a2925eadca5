#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "base/TempDir.h"
#include "driver/Driver.h"
#include "support/Faults.h"

namespace qm {

class Sandbox;

/// A whole game in a fresh data folder, played through the driver. A command that fails, fails the test.
class GameTest : public testing::Test {
protected:
    GameTest();

    /// Change these before the first command.
    DriverOptions options;

    Driver& driver();
    Sandbox& sandbox();
    /// Runs a command that must succeed.
    Table run(const char* command, Table fields = {});

    // Setting up.
    void put(Table values) { run("put", {{"values", std::move(values)}}); }
    void setHost(Table values) { run("host", {{"values", std::move(values)}}); }
    /// Starts, and waits for the home screen. No dialog covers it on a save's first day.
    void startAtHome();
    /// Quits in the ordinary way. The next command meets the same folder and clock, in a game not yet started.
    void quit();
    /// Ends the run as a kill between two frames would. No shutdown runs. The save keeps what the frames committed,
    /// and nothing set since, by the test or while the game is torn down. No request still open, held for a commit or
    /// not, goes out, completes or reaches the journal. The sandbox keeps what it has
    /// stored, orders still being stored included. Otherwise as quit().
    void kill();

    // Playing.
    void wait(double seconds) { run("wait", {{"seconds", seconds}}); }
    void waitFor(const std::string& screen, double seconds = 15) {
        run("wait", {{"seconds", seconds}, {"until", screen}});
    }
    /// Opens a screen by name and lets it pop in.
    void open(const std::string& screen, Table args = {});
    void tap(const std::string& screen, const std::string& widget) {
        run("tap", {{"screen", screen}, {"widget", widget}});
    }
    void swipe(const std::string& word) { run("swipe", {{"word", word}}); }
    void back() { run("back"); }

    // Looking.
    Value state() { return run("state"); }
    /// "coin", "UserMoney", "strength", "star" or "Brilliance".
    double balance(const char* kind) { return state()["balances"][kind].asNumber(); }
    bool isOpen(const std::string& screen);
    Value widget(const std::string& screen, const std::string& name) {
        return run("widget", {{"screen", screen}, {"widget", name}});
    }
    std::string textOf(const std::string& screen, const std::string& name) {
        return widget(screen, name)["text"].asText();
    }
    bool isVisible(const std::string& screen, const std::string& name) {
        return widget(screen, name)["visible"].asBool();
    }
    /// The saved text of a key; empty when there is none.
    std::string saved(const std::string& key);

    /// The journal's entries of one kind since clearJournal.
    std::vector<Value> journal(const char* kind);
    /// One field of each of them: journalOf("sound", "file"), journalOf("toast", "text"), journalOf("host", "call").
    std::vector<std::string> journalOf(const char* kind, const char* field);
    /// The names of the analytics events on a channel since clearJournal.
    std::vector<std::string> events(const char* channel);
    void clearJournal();

    /// An argument that writes its name to the journal when called.
    static Table callback(const char* name) { return {{"callback", name}}; }

private:
    TempDir _tFolder;
    std::unique_ptr<Driver> _pDriver;
    std::vector<Value> _tJournal;
};

/// Lets a failed expectation show the value.
void PrintTo(const Value& value, std::ostream* out);
void PrintTo(const Table& table, std::ostream* out);

}  // namespace qm
