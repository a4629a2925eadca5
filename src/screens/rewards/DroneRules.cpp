/*
 * Decides when a drone is sent: the first after a set time, later ones when the player idles or
 * has enough words rejected. Both later ways pass isSecondEnable, so they wait for the first
 * drone, for the end of a lock and for an uncovered screen. The note functions record what came of
 * a drone, and those times and counts steer the next decision.
 */
#include "screens/rewards/DroneRules.h"

#include "data/TableUAVConfig.h"

namespace qm {
namespace {

constexpr int kFirstIdleLevel = 6;
constexpr int kIdleSeconds = 10;
constexpr int kNotIdle = -1;

/// Whether a drone other than a game's first may come.
bool isSecondEnable(const UAVState& drone, const DroneMoment& moment) {
    return !drone.isLock && drone.firstShowed && !moment.isCovered;
}

void unLock(UAVState& drone, const DroneMoment& moment) {
    // Host minutes are converted, so 2 gives a lock of 120 seconds.
    const double lockSeconds = moment.treasureMinutes > 0 ? moment.treasureMinutes * 60 : UAVConfig::lockTime;
    if (!drone.isLock || static_cast<double>(moment.now - drone.lockStart) < lockSeconds) return;
    drone.isLock = false;
    drone.lockStart = 0;
    drone.errorCount = 0;
    drone.freeTime = kNotIdle;
}

// freeTime marks the start of the current idle spell, and a tick that finds the player active
// clears it. A spell first seen at second 100 sends a drone at 110.
bool hasIdledLongEnough(UAVState& drone, const DroneMoment& moment) {
    if (moment.level < kFirstIdleLevel || moment.now - drone.lastTime <= UAVConfig::freeInterVal) return false;
    if (!drone.isGameIdel) {
        drone.freeTime = kNotIdle;
        return false;
    }
    if (drone.freeTime == kNotIdle) drone.freeTime = moment.now;
    return moment.now - drone.freeTime >= kIdleSeconds;
}

}  // namespace

bool tickDrone(UAVState& drone, const DroneMoment& moment) {
    unLock(drone, moment);
    if (!drone.firstShowed && !moment.isCovered && moment.now - drone.gameTime >= UAVConfig::firstTime) {
        drone.firstShowed = true;
        return true;
    }
    if (isSecondEnable(drone, moment)) return hasIdledLongEnough(drone, moment);
    // Time spent locked or covered does not count toward an idle spell.
    drone.freeTime = kNotIdle;
    return false;
}

bool countDroneError(UAVState& drone, const DroneMoment& moment) {
    if (!isSecondEnable(drone, moment)) return false;
    // With a limit of 3, the third counted word answers true, and so do later ones until
    // noteDroneSent or an unlock clears the count.
    return ++drone.errorCount >= (moment.treasureCount > 0 ? moment.treasureCount : UAVConfig::errorMax);
}

void noteDroneSent(UAVState& drone, std::int64_t now) {
    drone.lastTime = now;
    drone.freeTime = kNotIdle;
    drone.errorCount = 0;
}

void lockDrone(UAVState& drone, std::int64_t now) {
    drone.lockStart = now;
    drone.isLock = true;
}

void noteBoxRefused(UAVState& drone, std::int64_t now) {
    if (++drone.noOpenCount >= UAVConfig::noOpenMax) lockDrone(drone, now);
}

}  // namespace qm
