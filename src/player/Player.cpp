#include "player/Player.h"

#include <chrono>

#include "data/Language.h"
#include "data/Settings.h"
#include "engine/io/HttpClient.h"
#include "engine/scene/Director.h"
#include "host/HelpFunc.h"
#include "ui/NoticeManager.h"

namespace qm {
namespace {

constexpr double kSecondsForLastUpload = 2;
/// How long the energy clock's seconds may go unsaved, when nothing else is saved meanwhile.
constexpr float kEnergyClockSavePeriod = 10;

}  // namespace

std::unique_ptr<Player> Player::create(KeyValueStore& store, std::string& error) {
    host().initEncodeDecodeOnMobile(settings().OPEN_ENCODE_DECODE_ON_MOBILE);
    const cst::SaveKeyState key = host().getSaveKeyState();
    if (key == cst::SaveKeyState::kUnavailable) {
        error = "the key of the save can be neither read nor stored in the data folder";
        return nullptr;
    }
    if (key != cst::SaveKeyState::kReady && !store.empty() && !store.setAside(error)) return nullptr;
    return std::unique_ptr<Player>(new Player(store));
}

Player::Player(KeyValueStore& store) : _tStore(store), _bSetAsideUntold(!store.getSetAsideFile().empty()) {
    store.commitFailed.connect(*this, [this](const std::string&) { _bSaveFailureUntold = true; });
    Director::getInstance().updated.connect(*this, [this](float dt) { _nEnergyClockUnsaved += dt; });
    Director::getInstance().frameEnded.connect(*this, [this] {
        tellOfASaveFailure();
        commit(_nEnergyClockUnsaved >= kEnergyClockSavePeriod);
        if (std::exchange(_bSetAsideUntold, false)) showGameErrorTip(lang("LANG_SAVE_DAMAGED"));
    });
}

void Player::shutdown() {
    // First, so that nothing is lost should the wait be cut short.
    commit();
    if (_tSave.isLoaded()) _tUser.checkSynDataToServer();
    if (_tUser.isUploading()) waitForTheLastUpload();
    commit();
}

void Player::tellOfASaveFailure() {
    // A frame late, once the requests that the failed commit held have heard that they never left: a screen that then
    // tells of the full storage in its own words has said it for this toast too.
    if (!std::exchange(_bSaveFailureUntold, false) || isGameErrorTipShown(ToastTopic::kStorage)) return;
    showGameErrorTip(lang("LANG_SAVE_FAILED"), ToastTopic::kStorage);
}

void Player::waitForTheLastUpload() {
    // No frame commits what the completions write meanwhile, so a request that they hold for a commit would never
    // leave: each round of replies is followed by a commit of its own.
    HttpClient& http = HttpClient::getInstance();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(kSecondsForLastUpload);
    for (;;) {
        const double secondsLeft = std::chrono::duration<double>(deadline - std::chrono::steady_clock::now()).count();
        if (secondsLeft <= 0 || !http.waitUntilIdle(secondsLeft)) return;
        const bool isHolding = http.holdsRequests();
        commit();
        if (!isHolding) return;
    }
}

void Player::commit(bool withEnergyClock) {
    if (withEnergyClock) _nEnergyClockUnsaved = 0;
    _tSave.saveUserGameDataCache(withEnergyClock);
    HttpClient& http = HttpClient::getInstance();
    using enum KeyValueStore::Durability;
    if (!http.holdsRequests()) {
        _tStore.commit(kOrdinary);
    } else if (!_tStore.commit(kDurable)) {
        http.onSaveCommitted(false);
    } else {
        // A money request that this commit releases leaves only once its record is on the disk. The sync runs on the
        // store's thread, so that no frame waits for the disk.
        http.onSaveCommitted([&store = _tStore, sync = _tStore.lastDurableCommit()](double maxSeconds) {
            return store.isOnDisk(sync, maxSeconds);
        });
    }
}

}  // namespace qm
