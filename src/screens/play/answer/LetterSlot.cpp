/*
 * Shows one letter cell through two sprites: slotBg has the frame and the bounce, letterNode the
 * letter and its opacity. The letter is a child of slotBg and so swells with it. A look is set at
 * once by show, while the play methods run actions, and the node that carries an action decides
 * which stopAllActions can cut it off.
 */
#include "screens/play/answer/LetterSlot.h"

#include "engine/gfx/Sprite.h"
#include "engine/layout/LayoutNode.h"
#include "engine/widgets/ImageView.h"
#include "screens/play/LetterEffect.h"
#include "ui/Effects.h"

namespace qm {
namespace {

constexpr char kEmptyFrame[] = "theme_letter_bg.png";
constexpr char kFilledFrame[] = "theme_letter_bg02.png";
constexpr int kHintOpacity = 128;
constexpr float kSwellScale = 1.2f;

Action popUp(int opacity, float dipScale) {
    constexpr float kStep = 0.2f;
    return act::sequence(act::parallel(act::fadeTo(kStep, opacity), act::scaleTo(kStep, kSwellScale)),
                         act::scaleTo(kStep, dipScale), act::scaleTo(kStep, 1));
}

}  // namespace

LetterSlot::LetterSlot(SceneNode& parent, const std::string& letter, const char* layoutFile)
    : slot(parent.addChild(loadLayout(layoutFile))),
      slotBg(slot->find<Sprite>("Sprite_bg")),
      letterNode(slotBg->find<Sprite>("Sprite_letter")),
      tapTarget(slotBg->find<ImageView>("Image_alpha")) {
    letterNode->setSpriteFrame("theme_icon_letter_" + letter + "_001.png");
    show(CellState::kHide);
}

void LetterSlot::show(CellState state) const {
    slotBg->setSpriteFrame(state == CellState::kHide ? kEmptyFrame : kFilledFrame);
    letterNode->setOpacity(state == CellState::kShow ? 255 : state == CellState::kHint ? kHintOpacity : 0);
}

void LetterSlot::playReveal(float delay, const char* effectFile, std::function<void()> onTurned) const {
    // The lambda copies the four node pointers, so the handle itself may be gone when it runs.
    // effectFile stays a bare pointer and must outlive the delay, as a literal does.
    auto turn = [cell = *this, effectFile, onTurned = std::move(onTurned)] {
        cell.show(CellState::kShow);
        playLetterEffect(*cell.letterNode, cell.letterNode->getContentSize().center(), effectFile);
        if (onTurned) onTurned();
    };
    // The turn is an action of its own: a crossing word restarts the bounce, and must not hold the letter back.
    slot->runAction(act::after(delay + 0.3f, std::move(turn)));
    slotBg->stopAllActions();
    // The cell is smallest 0.3 s after the delay, when the turn runs. The four steps last 0.8 s,
    // the value of kCellRevealSeconds, so change them together.
    slotBg->runAction(act::sequence(act::delay(delay), act::scaleTo(0.15f, kSwellScale), act::scaleTo(0.15f, 0.5f),
                                    act::scaleTo(0.25f, kSwellScale), act::scaleTo(0.25f, 1)));
}

void LetterSlot::playHint(float dipScale) const {
    slotBg->setSpriteFrame(kFilledFrame);
    // An earlier pop would go on fading the letter to its own opacity.
    letterNode->stopAllActions();
    letterNode->runAction(popUp(kHintOpacity, dipScale));
}

void LetterSlot::playFadeIn(float delay) const {
    constexpr float kDipScale = 0.8f;
    letterNode->runAction(act::sequence(act::delay(delay), popUp(255, kDipScale)));
}

void LetterSlot::playPulse(float delay) const {
    slotBg->stopAllActions();
    slotBg->runAction(act::sequence(act::delay(delay), act::scaleTo(0.15f, kSwellScale), act::scaleTo(0.25f, 1)));
}

}  // namespace qm
