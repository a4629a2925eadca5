/*
 * Lets one test play as two devices in turn: the run in use is ended, the game's options are
 * pointed at the other data folder and the shared identity, and a new run starts. One optional
 * holds the device in use and is empty from a stop to the next selection. A flag per device marks
 * its first start, where Facebook sharing adds a login.
 */
#include "support/game/TwoDevicesTest.h"

#include "player/user/UserManager.h"
#include "sandbox/Sandbox.h"

namespace qm {
namespace {

constexpr char kSharedDevice[] = R"({"country":"US","device_id":"5a1f0c3e9b7d4e2a8c6f1b3d5e7a9c0b"})";
constexpr char kSharedFacebook[] =
    R"({"openid":"fb7301","token":"token7301","pl_name":"Robin","token_for_business":"business7301"})";

}  // namespace

TwoDevicesTest::TwoDevicesTest() { options.game.sandboxFolder = _tSandboxFolder.path(); }

Table TwoDevicesTest::sharedHost() const {
    Table answers = hostAnswers;
    if (sharing == Sharing::kDeviceId) answers.set("getDeviceID", kSharedDevice);
    if (sharing == Sharing::kFacebook) answers.set("getFacebookID", kSharedFacebook);
    return answers;
}

void TwoDevicesTest::stop(bool kills) {
    if (!_eInUse) return;
    kills ? kill() : quit();
    _eInUse.reset();
}

void TwoDevicesTest::select(Device device, bool killsTheOther) {
    stop(killsTheOther);
    options.game.dataFolder = _tFolders[device].path();
    options.game.settings.set("host", sharedHost());
    _eInUse = device;
}

void TwoDevicesTest::startOn(Device device, bool killsTheOther) {
    // A device selected but not yet started is kept, so what was put there after select() still
    // counts. One whose game is running is ended and selected anew.
    if (_eInUse != device || driver().getGame().isStarted()) select(device, killsTheOther);
    startAtHome();
    // The exchange sets the flag and answers its old value, so a later start does not log in
    // again.
    if (sharing == Sharing::kFacebook && !std::exchange(_bStarted[device], true)) loginWithFacebook();
    _bStarted[device] = true;
}

void TwoDevicesTest::loginWithFacebook() {
    tap("LoginTopEntry", "personBtn");
    wait(0.6);
    tap("PersonalCenter", "personal_face/enterBtn");
    wait(2);
    tap("PersonalCenter", "maskBg");
    wait(0.6);
}

void TwoDevicesTest::logout() {
    tap("LoginTopEntry", "personBtn");
    wait(0.6);
    tap("PersonalCenter", "personal_log/enterBtn");
    wait(0.6);
    tap("LogoutDialog", "yesBtn");
    waitFor("LoginTopEntry");
    wait(1);
}

std::int64_t TwoDevicesTest::account() { return std::stoll(UserManager::getInstance().getUserTable().user_id); }

double TwoDevicesTest::moneyOnTheBackend() { return sandbox().balances(account())["money"].asNumber(); }

}  // namespace qm
