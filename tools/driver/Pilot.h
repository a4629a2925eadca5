#pragma once

#include <functional>
#include <string>

#include "base/Value.h"

namespace qm {

/// Plays the game as a player who knows every word would, with nothing but touches and the back key. It speaks only
/// the driver's commands, so the game may be in another process.
class Pilot {
public:
    using Link = std::function<Table(const Value& command)>;

    explicit Pilot(Link link) : _funcLink(std::move(link)) {}

    Value run(const char* command, Table fields = {}) const { return _funcLink(fields.set("do", command)); }
    Value state() const { return run("state"); }
    void wait(double seconds) const { run("wait", {{"seconds", seconds}}); }
    bool tap(const std::string& screen, const std::string& widget) const;

    /// One move towards clearing the next level: answers a dialog, presses Play or Next, or swipes a word.
    void playOn() const;
    /// Plays until a level can be played, and answers its id; 0 if none comes within a few minutes of the game's time.
    int reachLevel(int otherThan = 0) const;
    /// Whether the bare home screen can be reached within a few minutes of the game's time.
    bool reachHome() const;

    /// The texts of the faults since the journal was last read, a line each.
    std::string takeFaults() const;
    static bool isOpen(const Value& state, const char* screen);

private:
    /// Answers false when nothing is in the way.
    bool clearTheWay(const Value& state, bool wantsToPlay) const;

    Link _funcLink;
};

}  // namespace qm
