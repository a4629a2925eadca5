#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "base/TempDir.h"
#include "support/game/GameTest.h"

namespace qm {

/// Two games, "A" and "B", on one account of one sandbox, played in turn as one player's two phones: each with a data
/// folder and a device of its own, both keeping the sandbox's accounts in one folder, one clock running on across them.
///
/// The account is shared by the same device id, or by one Facebook identity that each device, with an account of its
/// own, logs in with at its first start. Change `sharing` and `hostAnswers` before the first start.
class TwoDevicesTest : public GameTest {
protected:
    enum Device { kA, kB };
    enum class Sharing { kDeviceId, kFacebook };

    TwoDevicesTest();

    Sharing sharing = Sharing::kDeviceId;
    /// What both hosts answer, besides the identity that they share.
    Table hostAnswers;

    /// Ends the run of the device in use, if any, by a quit or a kill, and makes `device` the one that the commands go
    /// to, in a game not yet started: `put` and `setHost` may come first.
    void select(Device device, bool killsTheOther = false);
    /// The same, then starts it and waits for the home screen. At a device's first start with Facebook sharing, logs
    /// in with Facebook from the personal centre.
    void startOn(Device device, bool killsTheOther = false);
    /// Ends the run of the device in use, if any.
    void stop(bool kills = false);
    /// The device that the commands go to; nothing before the first start and after a stop.
    std::optional<Device> inUse() const { return _eInUse; }

    /// Logs the device in use in to the Facebook identity that both share, from the personal centre.
    void loginWithFacebook();
    /// Logs out from the personal centre: the next login is the device's own.
    void logout();
    /// The shared account: the one that the device in use is signed in to.
    std::int64_t account();
    /// The account's money on the backend, as the next login would read it.
    double moneyOnTheBackend();

private:
    Table sharedHost() const;

    std::array<TempDir, 2> _tFolders;
    TempDir _tSandboxFolder;
    std::array<bool, 2> _bStarted{};
    std::optional<Device> _eInUse;
};

}  // namespace qm
