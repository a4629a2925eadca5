/*
 * Keeps the tool buttons in step with what a press would cost and runs the one video wait that
 * they share. Payments come from paymentFor() and pass through showBadge(), which picks the badge.
 * offerCoins() binds the wait to a tool through `_kVideoTool`, and update() later pays the coins
 * or brings the video badge back for that tool.
 */
#include "screens/play/hud/ToolBar.h"

#include "data/Sounds.h"
#include "flow/GamingManager.h"
#include "host/Analytics.h"
#include "player/finance/FinanceManager.h"
#include "screens/play/answer/AnswerArea.h"
#include "screens/play/hud/ToolPurse.h"
#include "ui/Effects.h"
#include "ui/UIManager.h"

namespace qm {
namespace {

constexpr int kVideoCoins = 100;

struct ToolNames {
    const char *button, *videoBadge, *priceBadge, *price, *freeBadge, *freeCount, *spinner, *guide, *icon;
};

// Nothing but its place ties a row to its tool, so the rows here and the names in kVideoEvents
// must keep the same tool order.
constexpr PerTool<ToolNames> kNames{{{
    {"Node_left_bottom/Button_hint", "hintAd", "HintCost", "hintCostNum", "hRedBg", "hintFreeN", "randomLoadingEffect",
     "randomGuideEffect", "img_word_light_2"},
    {"Node_right1/Button_free_hints", "freeHintsAd", "freeHintCost", "freeHintCostNum", "fRedBg", "fFreeN",
     "pointLoadingEffect", "pointGuideEffect", "img_word_orientation_1"},
    {"Node_left/Button_super", "bombAd", "superCost", "superCostNum", "sRedBg", "superFreeN", "bombLoadingEffect",
     "bombGuideEffect", "img_word_bomb_4"},
}}};

constexpr PerTool<const char*> kVideoEvents{{"hint_video_success", "target_video_success", "bomb_success"}};

/// A challenge sells its target for coins alone, so the button must not promise a free use there.
ToolPayment paymentShownFor(kType::kTools tool) {
    const ToolPayment payment = paymentFor(tool);
    const bool coinsOnly =
        tool == kType::kTools::kPoint && GamingManager::getInstance()._kMode == kType::kMode::kChallenge;
    // Only a free use is replaced: with 2 free targets in a challenge the button shows its price,
    // while a payment by video or shop passes through unchanged.
    return coinsOnly && payment == ToolPayment::kFreeUse ? ToolPayment::kCoins : payment;
}

}  // namespace

ToolBar::ToolBar(const Csb& csb) {
    for (const auto tool : kAllTools) {
        const ToolNames& names = kNames[tool];
        SceneNode* button = csb.find(names.button);
        _tTools[tool] = {button,
                         button->find(names.videoBadge),
                         button->find(names.priceBadge),
                         button->find(names.freeBadge),
                         button->find<Text>(names.freeCount),
                         button->find(names.spinner),
                         button->find<LayoutNode>(names.guide),
                         button->find(names.icon)};
        // The price is written only here; showBadge() shows or hides its badge without touching
        // the text.
        button->find<Text>(names.price)->setString(std::to_string(toolPrice(tool)));
    }
}

void ToolBar::updateToolsVisible(int levelNumber, const AnswerArea* area) {
    for (const auto tool : kAllTools) {
        // Without an area the buttons are hidden, and the null test must come first, since the
        // next one goes through the pointer.
        _tTools[tool].button->setVisible(area && area->serves(tool) && isToolOfferedAt(tool, levelNumber));
    }
}

void ToolBar::updateAllToolInfo() {
    for (const auto tool : kAllTools) showBadge(tool, paymentShownFor(tool));
}

void ToolBar::showBadge(kType::kTools tool, ToolPayment payment) {
    const Widgets& widgets = _tTools[tool];
    widgets.freeCount->setString(std::to_string(freeUsesOf(tool)));
    widgets.freeBadge->setVisible(payment == ToolPayment::kFreeUse);
    // A tool that leads to the shop shows its price too, just like one paid with coins.
    widgets.priceBadge->setVisible(payment == ToolPayment::kCoins || payment == ToolPayment::kShop);
    // While a tool's spinner turns it takes the place of the video badge, so a waiting tool may
    // show no badge at all.
    widgets.videoBadge->setVisible(payment == ToolPayment::kVideo && !widgets.spinner->isVisible());
}

void ToolBar::offerCoins(kType::kTools tool) {
    if (paymentFor(tool) == ToolPayment::kShop) {
        UIManager::getInstance().showLayerByName("GameShopNew");
        return;
    }
    // A second press on the waiting tool changes nothing. A press on another tool goes on and
    // takes over the wait, its spinner and its success event.
    if (_tVideo.isWaiting() && _kVideoTool == tool) return;

    // Called while the earlier tool's face is still set; after setFace() it would act on the new
    // spinner instead.
    _tVideo.showLabels();
    _kVideoTool = tool;
    _tVideo.setFace(_tTools[tool].spinner);
    _tVideo.showSpinner();
    // Comes after the spinner is shown, because showBadge() looks at it to hide the video badge.
    updateAllToolInfo();
    _tVideo.start();
    playSound(strSoundHint1);
}

void ToolBar::update(float dt) {
    const VideoWait::Outcome outcome = _tVideo.update(dt);
    if (outcome == VideoWait::kRewarded) payVideo();
    // The video badge returns even if no further video is loaded by now. If coins or a free use
    // have come in during the wait, the badge is left alone.
    if (outcome == VideoWait::kGaveUp && !isAffordable(paymentFor(_kVideoTool))) {
        showBadge(_kVideoTool, ToolPayment::kVideo);
    }
}

void ToolBar::payVideo() {
    trackVideoWatched(krvType::hint);
    trackAFB(kVideoEvents[_kVideoTool]);
    _tVideo.showLabels();
    // The amount is the same whichever tool started the video; the tool only chooses the event
    // name above.
    FinanceManager::getInstance().addValueByFinanceType(kType::kFinance::kCoin, kVideoCoins);
    playSound(strSoundHint1);
}

}  // namespace qm
