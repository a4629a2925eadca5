/*
 * Puts short-lived texts over the current scene: notices assembled from a nine-slice and a label,
 * and toasts loaded from a layout file. Showing one emits its text on `shown`, adds a node to the
 * scene and gives that node an action sequence that ends in its own removal, so no pointer to it
 * is kept here. An earlier marquee or toast is found again through the scene itself, by tag or by
 * name.
 */
#include "ui/NoticeManager.h"

#include "data/Defs.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/NineSlice.h"
#include "engine/layout/LayoutNode.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Text.h"

namespace qm {
namespace {

constexpr int kMarqueeTag = 9999;

SceneNode& scene() { return Director::getInstance().getScene(); }

/// The name of a toast of the topic.
std::string nameOf(ToastTopic topic) { return "GameErrorTip_" + std::to_string(static_cast<int>(topic)); }

struct Notice {
    NineSlice* background;
    Label* text;
};

/// The background is `width` wide and higher than the text by `margin`.
Notice addNotice(const std::string& msg, float fontSize, float wrapWidth, float width, float margin, int zOrder) {
    NoticeManager::getInstance().shown.emit(msg);
    auto* background = scene().addChild(std::make_unique<NineSlice>("CommonRes1/common_pic_002.png"), zOrder);
    auto* text = background->add<Label>(msg, strTextFontName, fontSize);
    text->setTextColor(cNoticeColor);
    text->setDimensions({wrapWidth, 0});
    // The text's height is read only after the wrap width is set, because the wrapping decides it.
    background->setContentSize({width, text->getContentSize().height + margin});
    background->setPosition(getWinSize().center());
    text->setPosition(background->getContentSize().center());
    return {background, text};
}

}  // namespace

void NoticeManager::showActionNotice(const std::string& msg) {
    const float wrapWidth = getWinSize().width * 0.8f;
    NineSlice* background = addNotice(msg, 24, wrapWidth, wrapWidth + 20, 20, kZorder::kNoticeLayer).background;
    // Replaces only the height of the centred position that addNotice gave.
    background->setPositionY(getWinSize().height * 0.7f);
    background->runAction(act::sequence(act::moveBy(1, {0, 50}), act::removeSelf()));
}

void NoticeManager::showStaticNotice(const std::string& msg) {
    constexpr float kWrapWidth = 512;
    NineSlice* background = addNotice(msg, 30, kWrapWidth, kWrapWidth + 40, 70, kZorder::kNoticeLayer).background;
    background->setOpacity(0);
    // In the scene for 0.2 + 0.8 + 0.2 = 1.2 seconds in all.
    background->runAction(act::sequence(act::fadeIn(0.2f), act::delay(0.8f), act::fadeOut(0.2f), act::removeSelf()));
}

void NoticeManager::showScrollTipNotice(const std::string& msg, float delayTime, float moveTime) {
    // This stands before the check for an empty text, so an empty message takes the running
    // marquee away and puts nothing in its place.
    if (SceneNode* earlier = scene().getChildByTag(kMarqueeTag)) earlier->removeFromParent();
    if (msg.empty()) return;

    constexpr float kInset = 10;
    const float width = getWinSize().width;
    const auto [background, text] = addNotice(msg, 30, 0, width, 6, kZorder::kNormalLayer);
    background->setTag(kMarqueeTag);
    background->moveBy({0, 120});
    background->setVisible(false);
    // Hidden through the delay, then shown for as long as the text moves: both sequences wait
    // `delayTime` and run `moveTime`, so the background goes when the scroll ends.
    background->runAction(act::sequence(act::delay(delayTime), act::show(), act::delay(moveTime), act::removeSelf()));

    const float textWidth = text->getContentSize().width;
    // The text starts with its left edge 10 inside the right border and ends with its right edge
    // 10 inside the left one. For a window 1000 wide and a text 300 wide, its middle starts at
    // 1140 and moves by 20 - 1000 - 300 = -1280, to -140.
    text->setPositionX(width + textWidth / 2 - kInset);
    text->runAction(act::sequence(act::delay(delayTime), act::moveBy(moveTime, {2 * kInset - width - textWidth, 0})));
}

void showGameErrorTip(const std::string& text, ToastTopic topic) {
    NoticeManager::getInstance().shown.emit(text);
    if (topic != ToastTopic::kNone) {
        // Removed before the new toast takes the name, so that a lookup by name meets one toast of
        // the topic.
        if (SceneNode* earlier = scene().getChildByName(nameOf(topic))) earlier->removeFromParent();
    }
    LayoutNode* toast = scene().addChild(loadLayout("GameErrorTip.csb"), kZorder::kEffect);
    if (topic != ToastTopic::kNone) toast->setName(nameOf(topic));
    toast->find<Text>("errorTip")->setString(text);
    toast->setPosition(getWinSize().center());
    toast->runAction(
        act::sequence(act::delay(3), act::parallel(act::moveBy(1, {0, 100}), act::fadeOut(1)), act::removeSelf()));
}

bool isGameErrorTipShown(ToastTopic topic) {
    // Toasts without a topic get no name, so they cannot be looked up. A toast that is already
    // fading still counts, as it keeps its name until it is removed.
    return topic != ToastTopic::kNone && scene().getChildByName(nameOf(topic)) != nullptr;
}

}  // namespace qm
