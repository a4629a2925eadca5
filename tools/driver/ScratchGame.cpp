/*
 * Opens a driver on a folder that outlives it, so that a reopened game finds its earlier data,
 * with the clock carried over and the seed one higher.
 */
#include "driver/ScratchGame.h"

namespace qm {

ScratchGame::ScratchGame(DriverOptions options) : _tOptions(std::move(options)) {
    _tOptions.game.dataFolder = _tFolder.path();
    open();
}

void ScratchGame::reopen() {
    _tOptions.clock = _pDriver->getClock().now();
    ++_tOptions.seed;
    // The old driver must be gone before another opens the same folder, but its clock has to be
    // read first.
    _pDriver.reset();
    open();
}

void ScratchGame::open() {
    std::string error;
    _pDriver = Driver::open(_tOptions, error);
    if (!_pDriver) std::exit(exitWith("the game did not open", error, 1));
}

}  // namespace qm
