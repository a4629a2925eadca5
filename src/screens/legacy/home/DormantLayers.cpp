/*
 * Shows a loading picture in the player's language under a black cover that fades, then moves on
 * to the main session by timer; the second screen gets there by its back button. Both swallow
 * touches.
 */
#include "screens/legacy/home/DormantLayers.h"

#include "data/Sounds.h"
#include "engine/gfx/ColorLayer.h"
#include "flow/SceneManager.h"
#include "player/save/SaveManager.h"
#include "ui/Effects.h"
#include "ui/ResManager.h"

namespace qm {
namespace {

constexpr float kSplashFadeSeconds = 1;
constexpr float kSplashStaySeconds = 1.5f;

// The save and the cache are loaded before the session changes, so that its screens can count on
// both.
void showMain() {
    SaveManager::getInstance().loadSavings();
    ResManager::getInstance().preLoadCache();
    SceneManager::getInstance().gotoSession(kType::kSession::kMain);
}

}  // namespace

void SplashLayer::initData(const Args&) { SaveManager::getInstance().initLanguageInfo(); }

void SplashLayer::initCsbInterface(const Args&) { csb().timeline().gotoFrameAndPlay(0, false); }

void SplashLayer::initView(const Args&) {
    const std::string& language = SaveManager::getInstance()._strLanguageLibTypeFlag;
    csb()._pLoading->setSpriteFrame("SplashLayerViewRes1/loading_" + language + ".png");
    // One second of fading and 1.5 of waiting bring the main session after 2.5 seconds.
    add<ColorLayer>(kBlack)->runAction(
        act::sequence(act::fadeOut(kSplashFadeSeconds), act::after(kSplashStaySeconds, showMain)));
    touchListener().swallow = true;
}

void ExchangeLayerView::initContrl(const Args&) {
    csb()._ButtonBack->onClick([] {
        playSound(strSoundButton1);
        SceneManager::getInstance().gotoSession(kType::kSession::kMain);
    });
    touchListener().swallow = true;
}

}  // namespace qm
