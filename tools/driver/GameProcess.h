#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>

#include "base/Value.h"
#include "driver/Driver.h"

namespace qm {

/// A whole game in a process of its own, so that several run at once, each with services of its own, as the phones of
/// one player do. It is stepped by the driver's commands, one JSON line each way, and runs only while it is given one.
/// Besides the driver's, it knows "launch" {server?} (opens the game, against outside servers if given: before it, no
/// other command works), "restart" (a quit, or a kill with {"kills": true}, and a launch of the same folder, not yet
/// started), "earn" {dollars} (as by playing: the report of the new balance follows) and "account" (its user id, as
/// the login reply gave it). Make each before any thread is started in this process, such as a sandbox's.
class GameProcess {
public:
    explicit GameProcess(DriverOptions options);
    /// Quits the game and waits for its process.
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    /// The reply to one command; {"ok": false, "error": ...} once the process is gone.
    Table execute(const Value& command);

private:
    pid_t _nChild = -1;
    std::FILE* _pToChild = nullptr;
    std::FILE* _pFromChild = nullptr;
};

}  // namespace qm
