/*
 * Plays two short effects for the HUD's tools as action sequences whose last step tidies up. The
 * flying tile removes its own node and then calls back, and the star sends the HUD out of target
 * mode.
 */
#include "screens/play/answer/ToolEffects.h"

#include "data/Defs.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Director.h"
#include "screens/play/Play.h"
#include "screens/play/answer/LetterSlot.h"
#include "screens/play/hud/DesktopUILayer.h"

namespace qm {

void showRandomMoveAct(const std::string& letter, Vec2 endPos, float scale, std::function<void()> callback) {
    const LetterSlot tile(Director::getInstance().getScene(), letter);
    tile.letterNode->setOpacity(255);
    tile.slot->setName("ResNode");
    tile.slot->setLocalZOrder(kZorder::kEffect);
    tile.slot->setScale(scale);
    // Without a HUD the tile waits at its goal, and the callback still comes after 0.3 s.
    tile.slot->setPosition(currentHud() ? currentHud()->getRandomToolPos() : endPos);

    auto land = [node = tile.slot, callback = std::move(callback)] {
        node->removeFromParent();
        if (callback) callback();
    };
    tile.slot->runAction(act::sequence(act::moveTo(0.3f, endPos), act::call(std::move(land))));
}

void commonPointAction(SceneNode* node, float parentScale) {
    if (!node) return;
    // Under a parent scaled to 0.5 the star gets 2, and so shows at 1. The parent's scale must not
    // be 0.
    const float scale = 1 / parentScale;
    // Also drops the closing call of a run that is cut short.
    node->stopAllActions();
    node->setCascadeOpacityEnabled(true);
    node->setScale(0.4f * scale);
    node->setOpacity(0);

    auto endTargetMode = [hud = Weak(currentHud())] {
        if (hud) hud->hideSuperHintMask();
    };
    node->runAction(act::sequence(act::parallel(act::fadeIn(0.5f), act::scaleTo(0.5f, scale)),
                                  act::parallel(act::fadeOut(0.2f), act::scaleTo(0.2f, 0.9f * scale)),
                                  act::call(endTargetMode)));
}

}  // namespace qm
