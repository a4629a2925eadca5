/*
 * Moves the game from one session to another over several frames, and drives the per-frame updates
 * of the managers. gotoSession only notes the request; the next update clears the old session's
 * cache and begins the build, and later updates each run one build step until it reaches 100
 * percent. The old screens stay up until then and are removed together with the loading layer.
 */
#include "flow/SceneManager.h"

#include "base/Log.h"
#include "engine/gfx/TextureCache.h"
#include "engine/scene/Director.h"
#include "flow/LoadingLayer.h"
#include "flow/SessionCreator.h"
#include "player/finance/FinanceManager.h"
#include "player/finance/RemoteManager.h"
#include "player/net/GameServerClient.h"
#include "ui/UIManager.h"

namespace qm {

using kType::kSession;

SceneManager::SceneManager() {
    Director::getInstance().updated.connect(*this, [this](float dt) { update(dt); });
}

// Defined here because the creators are destroyed with the map, and that needs the full
// SessionCreator type.
SceneManager::~SceneManager() = default;

void SceneManager::addSessionCreator(kSession kind, std::unique_ptr<SessionCreator> creator) {
    _tSessionCreator[kind] = std::move(creator);
}

SessionCreator* SceneManager::getSessionCreator(kSession kind) const {
    const auto entry = _tSessionCreator.find(kind);
    return entry == _tSessionCreator.end() ? nullptr : entry->second.get();
}

SceneNode& SceneManager::getScene() const { return Director::getInstance().getScene(); }

SceneNode& SceneManager::getDiaLogLayer() const { return UIManager::getInstance().getDiaLogLayer(); }

void SceneManager::gotoSession(kSession kind, Args args) {
    SessionCreator* creator = getSessionCreator(kind);
    if (!creator) return reportFault("there is no session of kind {}", static_cast<int>(kind));
    // A build in progress is not interrupted: the request waits until it ends, and a newer one
    // takes its place.
    if (_bBuilding) {
        _tWaitingRequest = {kind, std::move(args)};
        return;
    }
    // A request that replaces one not yet carried out still leaves the session that really ran.
    if (!std::exchange(_bChangeToTargetSessionNextFrame, true)) _kLastSession = _kCurSession;
    // From here on getCurSession() names the new session, although its screens are not built yet.
    _kCurSession = kind;
    if (kind == kSession::kMain) Director::getInstance().restartScene();
    creator->setArgs(std::move(args));
    creator->prefetchSheets();
}

void SceneManager::update(float dt) {
    if (_kCurSession == kSession::kNone) return;
    // The build step stands before the switch, so a new build takes its first step one frame after
    // the switch. A request that waited for the build to end is carried out by the switch in the
    // same frame.
    if (_bBuilding) runBuildStep();
    procChangingToTargetSession();
    FinanceManager::getInstance().update(dt);
    UIManager::getInstance().update(dt);
    RemoteManager::getInstance().update(dt);
    // The creator is there, because gotoSession turns away a kind that has none before it changes
    // _kCurSession.
    getSessionCreator(_kCurSession)->update(dt);
    _tClocks.update(dt);
}

void SceneManager::procChangingToTargetSession() {
    if (!std::exchange(_bChangeToTargetSessionNextFrame, false)) return;
    UIManager& registry = UIManager::getInstance();
    Director::getInstance().setTimeScale(1);
    // The old screens are listed before the loading layer is shown, so the list holds only what
    // the finished build should replace.
    for (const Screen* layer : registry.getLayers()) _tLayersReadyToRemove.push_back(layer->getUIIndex());
    if (SessionCreator* last = getSessionCreator(_kLastSession)) last->clearCache();
    _pLoadingLayer = registry.showLayerByName("LoadingLayer");
    _bBuilding = true;
}

void SceneManager::runBuildStep() {
    const float percent = getSessionCreator(_kCurSession)->executeCreateOperation();
    if (auto* loading = dynamic_cast<LoadingLayer*>(_pLoadingLayer.get())) loading->setPercent(percent);
    if (percent < 100) return;

    UIManager& registry = UIManager::getInstance();
    // The list is emptied as it is taken, ready for the next switch.
    for (const int uiIndex : std::exchange(_tLayersReadyToRemove, {})) registry.removeLayerByIndex(uiIndex);
    registry.removeLayerByName("LoadingLayer");
    _bBuilding = false;
    cclog("{}", TextureCache::getInstance().getCachedTextureInfo());
    if (auto request = std::exchange(_tWaitingRequest, std::nullopt))
        gotoSession(request->kind, std::move(request->args));
}

void SceneManager::heartBeat() {
    constexpr float kPeriod = 30;
    // The scene keeps one heartbeat: a repeated login stops the running one before it starts
    // another, and the first sync follows 30 seconds later.
    getScene().stopActionByTag(nHeartBeatActionTag);
    getScene().runAction(act::repeatForever(act::after(
                             kPeriod, [] { GameServerClient::getInstance().sendGameDate(kType::kNetAct::sycnData); })),
                         nHeartBeatActionTag);
}

}  // namespace qm
