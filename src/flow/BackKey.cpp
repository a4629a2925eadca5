/*
 * Gives each release of the back key to one receiver: the named layers come first, in the order
 * listed, then the topmost dialog. The key is ignored while the lock action runs or the host has
 * something in front of the game.
 */
#include "flow/BackKey.h"

#include "engine/scene/Director.h"
#include "flow/SceneManager.h"
#include "flow/ScreenRoles.h"
#include "host/HelpFunc.h"

namespace qm {
namespace {

/// The key is locked while the scene runs an action with this tag, so a restart of the scene unlocks it.
constexpr int kLockActionTag = 1101;
constexpr float kLockSeconds = 0.6f;

}  // namespace

BackKey::BackKey() {
    Director::getInstance().backKeyReleased.connect(*this, [this] { onKeyReleased(); });
}

void BackKey::onKeyReleased() {
    SceneNode& scene = Director::getInstance().getScene();
    UIManager& registry = UIManager::getInstance();
    if (scene.hasAction(kLockActionTag) || host().isShowingRewardAd() || host().isCoveringGame()) return;
    // While either of these is open, the key does nothing, not even to dialogs above it.
    if (registry.getDialogByName("SelectProgressDialog") || registry.getDialogByName("WordReward")) return;
    // A layer that takes the key ends the handling here, without starting the lock.
    if (offerToLayers()) return;

    const kType::kSession session = SceneManager::getInstance().getCurSession();
    if (session != kType::kSession::kSplash) {
        const bool closedNothing = registry.removeTopMostDialog().empty();
        // An empty result means no dialog was closed; the host is then told, except during play.
        if (closedNothing && session != kType::kSession::kGaming) host().trackShowExitDialog();
    }
    scene.runAction(act::delay(kLockSeconds), kLockActionTag);
}

bool BackKey::offerToLayers() {
    for (const char* name : {"BombDialog", "PointDialog", "PersonalCenter"}) {
        if (Screen* overlay = UIManager::getInstance().getLayerByName(name)) {
            overlay->closeSelf();
            return true;
        }
    }
    for (const char* name : {"ShareTaskUILayer", "DesktopUILayer"}) {
        if (auto* screen = layerAs<Leavable>(name)) {
            screen->closeFun();
            return true;
        }
    }
    return false;
}

}  // namespace qm
