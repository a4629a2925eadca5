/*
 * Makes the extra-words button glow and pulse while the saved word count meets the current goal,
 * and pops up a found word beneath it. The glow node's pointer doubles as the on/off state, which
 * is compared with the save at each check. The pulse runs on the button under a tag of its own, so
 * it can be replaced or stopped without touching other actions.
 */
#include "screens/play/hud/ExtraWordsBox.h"

#include <algorithm>
#include <utility>

#include "base/Strings.h"
#include "data/Defs.h"
#include "data/TableExtraWordsReward.h"
#include "engine/gfx/NineSlice.h"
#include "engine/scene/Action.h"
#include "player/save/SaveManager.h"
#include "screens/play/board/PreviewNode.h"

namespace qm {
namespace {

constexpr float kBubbleScale = 0.5f;
constexpr float kBubbleMargin = 20;
constexpr float kBubbleTail = 5;
/// The step from one tile to the next, as a share of a tile's full width.
constexpr float kTileStep = 0.53f;
constexpr int kFirstTileZOrder = 99;

// Without a reward row for the saved ID the answer is false. With a goal of 20, a count of 20 or
// 23 is full and 19 is not.
bool isJarFull() {
    const auto& save = SaveManager::getInstance();
    const auto row = TableExtraWordsReward::find(save._nCurExtraRewardID);
    return row && save._nCurExtraWordsCollectNum >= row->CollectWordMaxNum;
}

std::unique_ptr<SceneNode> makeBubble(const std::string& word) {
    auto bubble = std::make_unique<NineSlice>("gaming_box9_correct_001.png");
    const int count = getLettersNumFromStr(word);
    Size tileSize;
    for (int i = 0; i < count; ++i) {
        // The letter index counts from 1, hence i + 1.
        const std::string letter = getLetterFromStrByIndex(word, i + 1).value_or("");
        // The z-order falls from left to right, so each tile overlaps the one after it.
        Sprite* tile = bubble->addChild(makeStripTile(letter), kFirstTileZOrder - i);
        tileSize = tile->getContentSize();
        tile->setAnchorPoint({0, 0.5f});
        // With tiles 100 wide the left edges stand at 20, 73, 126 and so on.
        tile->setPosition({kBubbleMargin + static_cast<float>(i) * tileSize.width * kTileStep, tileSize.height / 2});
    }
    // The width counts steps, not full tiles: four tiles of width 100 give 212, and the bubble
    // becomes 40 + 212 + 5 = 257 wide.
    const float tilesWidth = static_cast<float>(count) * tileSize.width * kTileStep;
    bubble->setContentSize({2 * kBubbleMargin + tilesWidth + kBubbleTail, tileSize.height});
    return bubble;
}

}  // namespace

void ExtraWordsBox::checkAndShowEffect() {
    // Leaves when the glow already agrees with the jar, so repeated calls neither add a second
    // glow nor restart the running one.
    if (!_tButton.isVisible() || isJarFull() == (_pExtraWordsButtonEffect != nullptr)) return;
    if (_pExtraWordsButtonEffect) {
        std::exchange(_pExtraWordsButtonEffect, nullptr)->removeFromParent();
        _tButton.stopActionByTag(nExtraWordFlashActionTag);
        // The pulse may be stopped halfway, which would leave the button enlarged.
        _tButton.setScale(1);
        return;
    }
    _pExtraWordsButtonEffect = _tButton.addChild(Node::create<ButtonEffectNode>(), -1);
    _pExtraWordsButtonEffect->setPosition(_tButton.getContentSize().center());
    restartEffect();
}

void ExtraWordsBox::restartEffect() {
    if (!_pExtraWordsButtonEffect) return;
    _pExtraWordsButtonEffect->playAni("theme");
    // Drops the running pulse first; otherwise two scale actions would work on the button at once.
    _tButton.stopActionByTag(nExtraWordFlashActionTag);
    _tButton.runAction(act::repeatForever(act::sequence(act::scaleTo(0.5f, 1.1f), act::scaleTo(0.5f, 1))),
                       nExtraWordFlashActionTag);
}

void ExtraWordsBox::showPreview(const std::string& word) {
    SceneNode* bubble = _tButton.addChild(makeBubble(word), 1);
    bubble->setName("extraPreview");
    // Anchored at the middle of its top edge and placed at height 0, so it hangs from the button's
    // lower edge.
    bubble->setAnchorPoint({0.5f, 1});
    // The box stands at the screen's edge, so a long word moves inwards.
    const float halfWidth = bubble->getContentSize().width * kBubbleScale / 2;
    // For a button 100 wide and a bubble 257 wide, half the shown width is 64.25, so the centre
    // moves from 50 to 64.25 and the bubble's left edge lines up with the button's.
    bubble->setPosition({std::max(_tButton.getContentSize().width / 2, halfWidth), 0});
    bubble->setScale(0);
    bubble->runAction(act::sequence(act::ease(Ease::kBackOut, act::scaleTo(0.2f, kBubbleScale)), act::delay(0.7f),
                                    act::ease(Ease::kBackIn, act::scaleTo(0.2f, 0)), act::removeSelf()));
    // Cancels the fade of an earlier word, which would otherwise bring the label back under the
    // new bubble. The label starts to return after 1 s, while the bubble is shrinking, and is
    // opaque at 1.2 s.
    _tLabel.stopAllActions();
    _tLabel.runAction(act::sequence(act::fadeTo(0.1f, 0), act::delay(0.9f), act::fadeTo(0.2f, 255)));
}

}  // namespace qm
