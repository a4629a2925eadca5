#pragma once

#include "flow/UAVData.h"

// When a drone is sent, and when drones stay away.

namespace qm {

/// What the rules go by besides the drone's own state.
struct DroneMoment {
    std::int64_t now = 0;
    int level = 0;
    /// A drone, one of its dialogs, a tool's overlay or the level result is up.
    bool isCovered = false;
    /// The host's figures, which replace the built-in ones when they are positive.
    double treasureMinutes = 0;
    int treasureCount = 0;
};

/// The check that is made each second of a level. Answers whether to send a drone.
bool tickDrone(UAVState& drone, const DroneMoment& moment);
/// Counts a rejected word. Answers whether to send a drone.
bool countDroneError(UAVState& drone, const DroneMoment& moment);

void noteDroneSent(UAVState& drone, std::int64_t now);
void lockDrone(UAVState& drone, std::int64_t now);
/// A box has gone without a press of Open.
void noteBoxRefused(UAVState& drone, std::int64_t now);

}  // namespace qm
