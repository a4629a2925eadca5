#pragma once

#include <memory>

#include "base/TempDir.h"
#include "driver/Driver.h"
#include "driver/Pilot.h"

namespace qm {

/// A driven game in a folder of its own, with a pilot, for the tools that play it.
class ScratchGame {
public:
    /// A game that cannot be opened ends the program, with the reason.
    explicit ScratchGame(DriverOptions options = {});

    /// Quits in the ordinary way, and opens the same folder at the same time of day, not yet started.
    void reopen();

    Driver& driver() { return *_pDriver; }
    const Pilot& pilot() const { return _tPilot; }

private:
    void open();

    TempDir _tFolder;
    DriverOptions _tOptions;
    std::unique_ptr<Driver> _pDriver;
    Pilot _tPilot{[this](const Value& command) { return _pDriver->execute(command); }};
};

}  // namespace qm
