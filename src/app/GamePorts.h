#pragma once

#include <memory>

#include "player/money/MoneyPorts.h"

namespace qm {

/// The ports of the running game: the Director's time and the device clock, the player's balances, the save, and the
/// account backend under the saved session cookie. The only place where the ledger reaches the rest of the game; it
/// needs the services of the player floor, and outlives none of them.
class GamePorts {
public:
    GamePorts();
    ~GamePorts();
    GamePorts(const GamePorts&) = delete;
    GamePorts& operator=(const GamePorts&) = delete;

    MoneyPorts ports() const;

private:
    struct Parts;
    std::unique_ptr<Parts> _pParts;
};

}  // namespace qm
