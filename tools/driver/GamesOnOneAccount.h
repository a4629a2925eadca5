#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "base/ManualClock.h"
#include "base/TempDir.h"
#include "driver/GameProcess.h"
#include "sandbox/Sandbox.h"

namespace qm {

/// Two games of one account, both running at once: each in a process of its own with a data folder of its own, both
/// with one device id, so that both sign in to one account, against one sandbox that this process runs. Neither has
/// started yet. The sandbox's clock moves on only by `advance`, which whoever lets a game's time pass calls.
class GamesOnOneAccount {
public:
    /// `device` is what the host answers for the device id, as JSON.
    explicit GamesOnOneAccount(const std::string& device);

    GameProcess& game(std::size_t each) { return *_pGames[each]; }
    Sandbox& sandbox() { return *_pSandbox; }
    void advance(double seconds) { _pClock->advance(seconds); }

private:
    std::array<TempDir, 2> _tFolders;
    TempDir _tSandboxFolder;
    std::array<std::unique_ptr<GameProcess>, 2> _pGames;
    std::unique_ptr<ManualClock> _pClock;
    std::unique_ptr<Sandbox> _pSandbox;
};

/// Types an address into both entries of the request dialog open on a game, and submits it. `run` gives one command
/// of the driver's to the game.
void submitRequest(const std::function<void(const char* command, Table fields)>& run);

}  // namespace qm
