/*
 * Works through a queue of theme IDs, one pack at a time. Success and failure both lead back to
 * continueDownload(), which starts on the front ID. An ID stays at the front until its pack is
 * installed or has failed kMaxTries times, so a retry needs no extra state.
 */
#include "flow/DownloadManager.h"

#include "base/Log.h"
#include "data/Types.h"
#include "engine/scene/Director.h"
#include "ui/EventManager.h"

namespace qm {
namespace {

constexpr float kTimeOutSeconds = 5;

}  // namespace

DownloadManager::DownloadManager() {
    Director::getInstance().updated.connect(*this, [this](float dt) { update(dt); });
}

void DownloadManager::startDownloadTask(std::vector<int> themeIDs) {
    _unDownloadedThemes = std::move(themeIDs);
    _nFailures = 0;
    if (!_unDownloadedThemes.empty()) EventManager::getInstance().dispatchEvent(kType::kEvent::kEventUpdate);
    continueDownload();
}

void DownloadManager::clearCache() {
    cclog("Download+++++++++ clearCache");
    destroyAssetsManager();
}

void DownloadManager::checkTimeOut() {
    if (_pAssetsManager) _fSecondsLeft = kTimeOutSeconds;
}

void DownloadManager::continueDownload() {
    destroyAssetsManager();
    downloadPercent = 0;
    if (_unDownloadedThemes.empty())
        return EventManager::getInstance().dispatchEvent(kType::kEvent::kEventUpdateFinish);
    _currentThemeID = _unDownloadedThemes.front();
    cclog("Download+++++++++ ThemeID {}", _currentThemeID);
    initAssetsManager();
}

void DownloadManager::initAssetsManager() {
    _pAssetsManager = std::make_unique<ThemePackDownload>(
        _currentThemeID, [this](int percent) { downloadPercent = percent; },
        [this](bool installed) { installed ? onSuccess() : onNetworkError(); });
}

void DownloadManager::destroyAssetsManager() {
    _pAssetsManager.reset();
    // A limit belongs to one try; the next runs without any until checkTimeOut() is called again.
    _fSecondsLeft = 0;
}

void DownloadManager::onSuccess() {
    cclog("Download+++++++++ success {}", _currentThemeID);
    dropCurrentTheme();
    continueDownload();
}

void DownloadManager::onNetworkError() {
    // The first two failures retry the same theme, and the third moves on to the next.
    if (++_nFailures >= kMaxTries) dropCurrentTheme();
    continueDownload();
}

void DownloadManager::dropCurrentTheme() {
    // Removes every copy of the ID, so a duplicate in the queue is not downloaded again.
    std::erase(_unDownloadedThemes, _currentThemeID);
    _nFailures = 0;
}

void DownloadManager::update(float dt) {
    if (_fSecondsLeft <= 0) return;
    _fSecondsLeft -= dt;
    if (_fSecondsLeft <= 0) onNetworkError();
}

}  // namespace qm
