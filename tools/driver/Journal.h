#pragma once

#include <deque>

#include "base/Owner.h"
#include "base/Value.h"

namespace qm {

class Game;

/// Writes down what a run does towards the outside: host calls, requests, sounds, toasts and faults.
class Journal : public Owner {
public:
    /// Hears faults from now on, and the rest once it watches a game.
    Journal();
    void watch(Game& game);

    void add(const char* kind, Table entry);
    /// The entries since the last call, as a list.
    Table take();

private:
    std::deque<Value> _tEntries;
};

}  // namespace qm
