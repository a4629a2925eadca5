/*
 * Runs the lucky box as a chain of timeline events. The box's "start" draws a gift and opens the
 * tip; the tip's "start" resets the lucky box count, and its "finish" pays. The gift is drawn once
 * and kept in rewardType, so the words on the tip and the later payment agree. Particles then fly
 * to where the gift went, and the last one to land closes the layer and saves the use.
 */
#include "screens/play/tools/StuckRewardLayer.h"

#include "data/Language.h"
#include "player/finance/FinanceManager.h"
#include "player/save/SaveManager.h"
#include "screens/play/Play.h"
#include "screens/play/answer/AnswerArea.h"
#include "screens/play/hud/DesktopUILayer.h"
#include "screens/play/tools/HelpGiftRules.h"
#include "ui/Effects.h"

namespace qm {

namespace {

constexpr int kTipZOrder = 9999;

/// Words the gift, and answers the clip that shows it.
const char* describe(HelpGift gift, const StuckRewardTipCsb& tip) {
    // coinsOf answers 0 for letters, so a positive amount doubles as the test for a coin gift.
    if (coinsOf(gift) > 0) {
        tip.coin_num->setString(std::to_string(coinsOf(gift)));
        return "ani_01";
    }
    if (gift == HelpGift::kWord) {
        tip.word_Text->setString(lang("LANG_DEATH_HELP_BUTTON_CONTENT"));
        return "ani_03";
    }
    tip.tip_num->setString(
        lang(gift == HelpGift::kOneLetter ? "LANG_DEATH_HELP_ONE_HINT" : "LANG_DEATH_HELP_THREE_HINT"));
    return "ani_02";
}

}  // namespace

void StuckRewardLayer::initView(const Args&) {
    Timeline& timeline = csb().timeline();
    timeline.setFrameEventCallFunc([this](const std::string& event) {
        if (eventHas(event, "start")) announceGift();
    });
    timeline.play("born");
}

void StuckRewardLayer::announceGift() {
    const SectionRow* level = currentSection();
    if (!level) return closeSelf();
    rewardType = drawHelpGift(level->Name, Random::getInstance());
    const StuckRewardTipCsb tip{{addChild(loadLayout("StuckRewardTip.csb"), kTipZOrder)}};
    // The tip is a child of this layer and not of its layout, so it has to be given the layout's
    // position.
    tip._pNode->setPosition(layout()->getPosition());
    // The tip struct is local and gone when its events arrive, so the handler captures the node
    // pointer itself.
    tip.timeline().setFrameEventCallFunc(
        [this, source = tip.Node_1](const std::string& event) { onTipEvent(event, *source); });
    tip.timeline().play(describe(rewardType, tip));
}

// Looks up the area and the HUD anew for each event. payGift dereferences both without a check of
// its own and relies on this one.
void StuckRewardLayer::onTipEvent(const std::string& event, const SceneNode& source) {
    AnswerArea* area = currentAnswerArea();
    DesktopUILayer* hud = currentHud();
    if (!area || !hud) return closeSelf();
    if (eventHas(event, "start")) area->resetLuckyBoxCount();
    if (!eventHas(event, "finish")) return;

    const std::vector<Vec2> targets = payGift();
    // A gift that gave nothing is not counted against the day's.
    if (targets.empty()) return closeSelf();
    for (const Vec2& target : targets) {
        DesktopUILayer::Done landed;
        // Just the last target carries the callback, so a gift of three letters finishes the layer
        // once. back() needs the empty check above.
        if (&target == &targets.back()) landed = bind([this] { finish(); });
        hud->showFlyParticles("ParticleExtraWordFly.plist", source.getWorldPosition(), target, landed);
    }
}

std::vector<Vec2> StuckRewardLayer::payGift() {
    if (coinsOf(rewardType) > 0) {
        FinanceManager::getInstance().addValueByFinanceType(kType::kFinance::kCoin, coinsOf(rewardType));
        return {currentHud()->getIconPosOnScreen()};
    }
    AnswerArea& area = *currentAnswerArea();
    if (rewardType != HelpGift::kWord) return area.getHintLetterPosition(rewardType == HelpGift::kOneLetter ? 1 : 3);
    const std::optional<GiftWord> word = area.getHideWordPosition();
    return word ? std::vector{word->position} : std::vector<Vec2>{};
}

void StuckRewardLayer::finish() {
    closeSelf();
    SaveManager::getInstance().saveLuckyBoxTimes();
    SaveManager::getInstance().saveLastLuckyBoxTime();
}

}  // namespace qm
