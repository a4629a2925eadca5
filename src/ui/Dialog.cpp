/*
 * Animates a dialog in and out by its scale, over a veil that fades separately. closeSelf sets the
 * closing flag and starts showEndAni, whose last action calls closeOver; reopen clears the flag
 * and plays the pop-in again.
 */
#include "ui/Dialog.h"

#include "engine/gfx/ColorLayer.h"
#include "host/VisibleRect.h"

namespace qm {
namespace {

constexpr float kPopSeconds = 0.4f;
constexpr int kVeilOpacity = 170;
/// So large that the veil covers the window however small the dialog is scaled.
constexpr float kVeilScale = 999999;

}  // namespace

void Dialog::placeLayout() {
    touchListener().swallow = true;
    setPosition(cst::VisibleRect::center());
}

void Dialog::addVeil() {
    // A reopened dialog still has its veil, so only the fade runs again.
    if (!_pColorLayer) {
        _pColorLayer = addChild(std::make_unique<ColorLayer>(), -1);
        _pColorLayer->setAnchorPoint({0.5f, 0.5f});
        _pColorLayer->setScale(kVeilScale);
    }
    _pColorLayer->stopAllActions();
    _pColorLayer->runAction(act::ease(Ease::kSineInOut, act::fadeTo(1, kVeilOpacity)));
}

void Dialog::showStartAni() {
    addVeil();
    setScale(0);
    stopAllActions();
    runAction(
        act::sequence(act::ease(Ease::kBackOut, act::scaleTo(kPopSeconds, 1)), act::call([this] { showOver(); })));
}

void Dialog::showEndAni() {
    // Cuts off a pop-in that is still running, whose showOver then does not come.
    stopAllActions();
    runAction(
        act::sequence(act::ease(Ease::kBackIn, act::scaleTo(kPopSeconds, 0)), act::call([this] { closeOver(); })));
    if (!_pColorLayer) return;
    _pColorLayer->stopAllActions();
    // Slightly longer than the pop-out of 0.4 seconds, so the default closeOver removes the veil
    // just before its fade ends.
    _pColorLayer->runAction(act::ease(Ease::kSineInOut, act::fadeOut(0.45f)));
}

void Dialog::closeSelf() {
    if (!isAlive()) return;
    _bClosing = true;
    showEndAni();
}

void Dialog::reopen() {
    _bClosing = false;
    showStartAni();
    refreshCachedView();
}

}  // namespace qm
