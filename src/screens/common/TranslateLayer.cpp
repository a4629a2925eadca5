/*
 * Plays one curtain timeline, whose frame events drive the sound, the covering cloth and the
 * callback. Closing draws a variant and saves its number, and opening reads it back.
 */
#include "screens/common/TranslateLayer.h"

#include "base/Random.h"
#include "flow/SceneManager.h"
#include "flow/ads/AdPolicy.h"
#include "player/save/SaveManager.h"
#include "ui/Effects.h"

namespace qm {
namespace {

constexpr int kVariants = 3;
constexpr float kSpeed = 2;

}  // namespace

void TranslateLayer::initData(const Args& args) {
    _strWay = args["way"] == "out" ? "out" : "in";
    _funcCallBack = args["callBack"].asCallback();
}

void TranslateLayer::initContrl(const Args&) {
    touchListener().swallow = true;
    // The scene beneath stands still while the cloth closes over it; an opening curtain starts closed.
    csb()._pStill->setStillBeneath(_strWay == "out");
    setClosed(_strWay == "in");
    // A reference, so the draw below writes into the save: after "out2" the next opening plays
    // "in2".
    int& variant = SaveManager::getInstance()._lastRandomNum;
    if (_strWay == "out") variant = getRandomNumBetween(1, kVariants);

    Timeline& timeline = csb().timeline();
    timeline.setFrameEventCallFunc([this](const std::string& event) { onFrameEvent(event); });
    timeline.setTimeSpeed(kSpeed);
    timeline.play(_strWay + std::to_string(variant));
}

void TranslateLayer::onFrameEvent(const std::string& event) {
    if (eventHas(event, "sound")) playSound(strSoundCurtain);
    if (eventHas(event, "open")) setClosed(false);
    if (!eventHas(event, "finish")) return;
    // Covered before the callback runs, so whatever it changes beneath stays hidden.
    if (_strWay == "out") setClosed(true);
    _funcCallBack();
    // A closing curtain stays in place after its callback; only an opening one removes itself.
    if (_strWay != "in") return;
    removeFromParent();
    if (SceneManager::getInstance().getCurSession() == kType::kSession::kGaming) showBannerADS();
}

void TranslateLayer::setClosed(bool closed) {
    csb()._pShut->setVisible(closed);
    if (closed) csb()._pStill->setStillBeneath(false);
}

}  // namespace qm
