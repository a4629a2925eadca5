/*
 * Collects helpers that keep no state of their own, for layouts, texts, sounds, timed callbacks
 * and visual effects. The timed and animated ones work by running actions on the node they are
 * given, so stopping that node's actions ends them too. Sounds go through the AudioManager and so
 * obey its switches.
 */
#include "ui/Effects.h"

#include "base/Log.h"
#include "base/Random.h"
#include "base/TableText.h"
#include "data/Language.h"
#include "engine/gfx/ClippingNode.h"
#include "engine/gfx/Sprite.h"
#include "ui/AudioManager.h"
#include "ui/Csb.h"

namespace qm {
namespace {

constexpr int kPressActionTag = 1100;

}  // namespace

std::unique_ptr<LayoutNode> GenericFunction::GetWidgetByCSB(std::string_view file) {
    cclog("----------LOADING_CSB:{}", file);
    return loadLayout(file);
}

SceneNode* GenericFunction::GetWidgetByName(const SceneNode& root, std::string_view name) {
    return root.findDescendant(name);
}

Timeline& GenericFunction::RunActionByCSB(LayoutNode& node, std::string_view animation, bool loop) {
    Timeline& timeline = node.getTimeline();
    if (animation.empty()) {
        timeline.gotoFrameAndPlay(0, loop);
    } else if (timeline.hasClip(animation)) {
        timeline.play(animation, loop);
    }
    return timeline;
}

bool eventHas(std::string_view event, std::string_view flag) {
    // Text that does not parse is treated as an empty table, not as an error.
    return transformStrToTable(event).value_or(Table())[flag].asBool();
}

void showTaggedText(SceneNode& widget) {
    if (auto* text = dynamic_cast<Text*>(&widget)) text->setString(TableLanguage::getLanForId(widget.getTag()));
    if (auto* button = dynamic_cast<Button*>(&widget))
        button->setTitleText(TableLanguage::getLanForId(widget.getTag()));
}

void playSound(std::string_view file) { AudioManager::getInstance().playEffect(file); }

std::string playThemeMusic(int themeID) {
    const auto& files = getThemeMusicFiles(themeID);
    // The draw counts from one, hence the subtraction: with three files a draw of 3 picks index 2.
    // The list must not be empty.
    const std::string& file = files[getRandomNumBetween(1, static_cast<int>(files.size())) - 1];
    // Compares with the remembered name, which is set even while the music is off, so drawing the
    // same file again does nothing then either.
    if (AudioManager& audio = AudioManager::getInstance(); audio.getCurMusicName() != file) {
        audio.stopMusic();
        audio.playMusic(file, true);
    }
    return file;
}

void performWithDelay(SceneNode& node, std::function<void()> callback, float delay) {
    node.runAction(act::after(delay, std::move(callback)));
}

void scheduleRun(SceneNode& node, std::function<void()> callback, float period) {
    // The first call comes after one full period, not at once.
    node.runAction(act::repeatForever(act::after(period, std::move(callback))));
}

void commonFadeAction(SceneNode* node) {
    if (!node) return;
    // This also ends callbacks that performWithDelay or scheduleRun have put on the node.
    node->stopAllActions();
    // The scales are absolute: a node laid out at 0.5 swings between 0.95 and 1.05 as well.
    node->runAction(act::repeatForever(act::sequence(act::scaleTo(1.5f, 1.05f), act::scaleTo(1.5f, 0.95f))));
}

void toolBtnTouchEffect(SceneNode& node, TouchPhase phase) {
    // A move would otherwise count as a release below and turn the node white while it is still
    // pressed.
    if (phase == TouchPhase::kMoved) return;
    // A shade and not a zoom, so that it goes with whatever scale or pulse the node has.
    constexpr Color kPressed{215, 215, 225};
    node.setCascadeColorEnabled(true);
    // Stops just the earlier tint, by its tag, so that a pulse on the same node goes on.
    node.stopActionByTag(kPressActionTag);
    node.runAction(act::tintTo(0.08f, phase == TouchPhase::kBegan ? kPressed : kWhite), kPressActionTag);
}

std::unique_ptr<ClippingNode> getMaskHeadNode(const std::string& imagePath) {
    auto head = std::make_unique<ClippingNode>();
    head->setName("head");
    const Size size = head->setStencil("CommonRes2/Mask.png")->getContentSize();
    head->setContentSize(size);
    head->setAlphaThreshold(0.01f);
    // The picture is stretched to the mask's size, whatever its own size is.
    head->addChild(std::make_unique<Sprite>(imagePath), 2)->setContentSize(size);
    return head;
}

}  // namespace qm
