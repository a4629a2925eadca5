#pragma once

#include <deque>
#include <string>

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
    /// A request's body is kept as it was sent and decoded only when the journal is read, so that the frame which
    /// finished the request does not pay for it.
    struct Entry {
        Table fields;
        std::string body;
        std::string bodyMessage;
        bool hasBody = false;
    };

    void keep(Entry entry);

    std::deque<Entry> _tEntries;
};

}  // namespace qm
