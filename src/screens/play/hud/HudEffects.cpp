// The HUD's praise, flights and unlock effects.

#include <algorithm>

#include "base/Log.h"
#include "engine/gfx/ParticleSystem.h"
#include "engine/scene/Action.h"
#include "engine/scene/Director.h"
#include "flow/GamingManager.h"
#include "host/VisibleRect.h"
#include "player/save/SaveManager.h"
#include "screens/play/hud/HudLook.h"
#include "screens/play/hud/HudMembers.h"
#include "screens/play/hud/PraiseNode.h"
#include "ui/Effects.h"

namespace qm {
namespace {

constexpr int kLeastPraisedCombo = 2;
constexpr float kFlightSeconds = 0.5f;
// The callback of a flight waits this long after the trail has arrived, so it comes 0.5 + 0.2 =
// 0.7 seconds after the start.
constexpr float kTrailRestSeconds = 0.2f;
constexpr float kUnlockHoldSeconds = 1.5f;
constexpr float kUnlockShrinkSeconds = 1;

// Together with the least combo of 2 this makes five slots, the length of Members::keptPraises.
// Combo 3 has slot 1, while 9 is clamped to 6 and has slot 4. A higher limit needs a longer array,
// or at() throws.
constexpr int kMostPraisedCombo = 6;
constexpr int kPraiseZOrder = 1;

/// Runs below the least praised one have the first praise's slot, which they lead to.
int praiseSlot(int combo) { return std::clamp(combo, kLeastPraisedCombo, kMostPraisedCombo) - kLeastPraisedCombo; }

// Every combo from 6 on falls to the default, in step with the clamp in praiseSlot(), so a slot
// holds one kind of praise. The combo must be at least 2: a lower one would also reach the default
// but share the slot of combo 2.
std::unique_ptr<PraiseNode> createPraiseNode(int combo, const Args& args) {
    switch (combo) {
        case 2: return Node::create<FloatWellDoneNode>(args);
        case 3: return Node::create<FloatGreatNode>(args);
        case 4: return Node::create<FloatAmazingNode>(args);
        case 5: return Node::create<FloatUnbelievableNode>(args);
        default: return Node::create<FloatExcellentNode>(args);
    }
}

// One feature that a level can unlock. The effect plays while the button is presented, and the
// carrier is the group node that runs the sequence and is moved for the ask button.
struct Unlock {
    std::string_view name;
    SceneNode* button;
    LayoutNode* effect;
    SceneNode* carrier;
};

// Looks the name up in a small table built from the layout's nodes and returns a copy of the
// entry. An unknown name gives nullopt, which showActivedEffect() takes as nothing to do.
std::optional<Unlock> findUnlock(const DesktopUILayerViewCsb& csb, std::string_view name) {
    for (const Unlock& unlock : {Unlock{"FreeHints", csb._pButtonFreeHint, csb._pNodeFreeHintEffect, csb._pNodeRight1},
                                 Unlock{"ExtraWord", csb._pButtonExtra, csb._pNodeExtraWordsEffect, csb._pNodeTop1},
                                 Unlock{"MagicFinger", csb._pButtonMagic, csb._pNodeMagicEffect, csb._pNodeLeft},
                                 Unlock{"AskFriend", csb._pButtonAsk, csb._pNodeAskEffect, csb._pNodeRight}}) {
        if (unlock.name == name) return unlock;
    }
    return std::nullopt;
}

/// Puts the ask button in the middle of the screen, and answers the move that takes it back to its place.
Action presentInMiddle(const Unlock& unlock) {
    // Has to be read before the carrier is moved below, as it is the goal of the way back.
    const Vec2 home = unlock.carrier->getPosition();
    const auto [w, h] = getWinSize();
    // The button's offset in its carrier is taken off, so that the button and not the carrier's
    // origin reaches the spot. In a 720 by 1280 window the spot is (360, 832); a button at (100,
    // 50) puts the carrier at (260, 782).
    unlock.carrier->setPosition(Vec2{w * 0.5f, h * 0.65f} - unlock.button->getPosition());
    return act::ease(Ease::kCubicInOut, act::moveTo(1, home));
}

}  // namespace

// A combo too low for praise calls back at once, so whoever waits for the end of the praise is not
// left hanging.
void DesktopUILayer::showFloatNode(int index, Done overCallFunc) {
    if (index < kLeastPraisedCombo) return Callback(std::move(overCallFunc))();
    const Args args{{"overCallFunc", Callback(std::move(overCallFunc))}};
    // A praise still playing stays in sight beneath the new one, and calls back itself.
    keptPraise(index, args)->setPosition(cst::VisibleRect::center());
    if (isCurrent()) _pMembers->brilliance.reward(index);
}

// Replays the slot's node if it can. A slot that is empty, or whose node refuses because it still
// plays, gets a new node, and the older one is told to leave when it is done.
PraiseNode* DesktopUILayer::keptPraise(int combo, const Args& args) {
    Weak<PraiseNode>& kept = _pMembers->keptPraises.at(praiseSlot(combo));
    if (kept && kept->replay(args)) {
        // Over any that still plays.
        kept->setLocalZOrder(kPraiseZOrder);
        return kept.get();
    }
    // The one still playing leaves when done, as any praise did before.
    if (kept) kept->keepWhenDone(false);
    PraiseNode* praise = addChild(createPraiseNode(combo, args), kPraiseZOrder);
    praise->keepWhenDone(true);
    // The slot is only a weak reference. The node belongs to the layer as its child, so the slot
    // does not keep it alive.
    kept = praise;
    return praise;
}

// The trail is a child of the scene and not of this layer, so it can still be flying when the
// layer is no longer current; the callback is skipped then, but the count is still lowered.
void DesktopUILayer::showFlyParticles(const std::string& particleName, Vec2 oriPos, Vec2 desPos, Done overCallback) {
    auto* trail =
        Director::getInstance().getScene().addChild(std::make_unique<ParticleSystem>(particleName), kZorder::kEffect);
    trail->setWorldSpace(true);
    trail->setPosition(oriPos);
    ++_nShowFlyEffectAniRef;
    const auto land = bind([this, overCallback = std::move(overCallback)] {
        // Runs before the count goes down, so during the callback this flight still counts as
        // under way.
        if (overCallback && isCurrent()) overCallback();
        --_nShowFlyEffectAniRef;
    });
    trail->runAction(
        act::sequence(act::moveTo(kFlightSeconds, desPos), act::after(kTrailRestSeconds, land), act::removeSelf()));
}

// The scene takes over the node, which stays there after landing because the sequence does not
// remove it. The animation is held by reference and must still exist when the flight ends after
// half a second.
void DesktopUILayer::flyAnimation(std::unique_ptr<SceneNode> node, FlyingAnimation& animation, Vec2 from, Vec2 to,
                                  int zOrder) {
    SceneNode* flyer = Director::getInstance().getScene().addChild(std::move(node), zOrder);
    flyer->setPosition(from);
    ++_nShowFlyEffectAniRef;
    flyer->runAction(act::sequence(act::moveTo(kFlightSeconds, to),
                                   act::call([&animation] { animation.playAni("animation2", false); }),
                                   act::call(bind([this] { --_nShowFlyEffectAniRef; }))));
}

void DesktopUILayer::showExtraPreview(const std::string& content) { _pMembers->extraWords.showPreview(content); }

void DesktopUILayer::checkAndShowExtraWordsButtonEffect() { _pMembers->extraWords.checkAndShowEffect(); }

void DesktopUILayer::showLuckyBox() {
    SceneNode& box = *_pMembers->csb._pButtonGiftBox;
    const int times = SaveManager::getInstance()._luckyBoxTimes;
    // A box already in sight is left alone, so its looping animation is not started over.
    if (box.isVisible() || times >= TableConstant::LANG_DEATH_HELP_MAX_TIMES_PER_DAY) return;
    cclog("LuckyBox {}", times);
    box.setVisible(true);
    layout()->getTimeline().play("lucky", true);
}

void DesktopUILayer::runCashAction(bool show) { showCashIcon(_pMembers->csb, show); }

void DesktopUILayer::onFrameEvent(std::string_view event) {
    if (!eventHas(event, "finish")) return;
    SceneNode& plus = *_pMembers->csb._pButtonAdd;
    // A second event during the 0.45 second pulse starts it again, instead of leaving two scale
    // sequences to pull at the same button.
    plus.stopAllActions();
    plus.runAction(act::sequence(act::scaleTo(0.25f, 1.2f), act::scaleTo(0.13f, 0.8f), act::scaleTo(0.07f, 1)));
}

// The levels are compared for equality, so an effect belongs to the unlocking level itself and not
// to later ones. The free hint's level can be replaced by a value from _ADSInfo.
void DesktopUILayer::startUnlocks() {
    using namespace TableConstant;
    auto& save = SaveManager::getInstance();
    const std::string& language = save._strLanguageLibTypeFlag;
    if (save._nSectionID == save._ADSInfo.freeHitSection.value_or(CONST_FREE_HINT_ACTIVED_SECTION_ID[language])) {
        showActivedEffect("FreeHints");
        save.saveFreeHintsActivedState(true);
    }
    if (save._nSectionID == CONST_EXTRA_WORD_ACTIVED_SECTION_ID[language]) {
        // Hidden until the effect's first step reveals it together with its animation.
        _pMembers->csb._pButtonExtra->setVisible(false);
        showActivedEffect("ExtraWord");
    }
    // The saved state keeps this effect from being shown again when the same level is started once
    // more.
    if (save._nSectionID == CONST_MAGICFINGER_ACTIVED_SECTION_ID[language] && !save._strSuperHintsActivedState) {
        showActivedEffect("MagicFinger");
        save.saveSuperHintsActivedState(true);
    }
}

void DesktopUILayer::showActivedEffect(std::string_view name) {
    const auto unlock = findUnlock(_pMembers->csb, name);
    if (!unlock) return;
    if (GamingManager::getInstance()._kMode != kType::kMode::kNormal) return unlock->button->setVisible(true);

    ++_nShowFlyEffectAniRef;
    ++_nUnlockEffects;
    // The button shows from the first frame on, so after the rules by level have had their say.
    const auto reveal = [button = unlock->button, effect = unlock->effect] {
        button->setVisible(true);
        effect->setVisible(true);
        // An earlier run leaves the effect shrunk to 0, so the scale must be restored before it is
        // played again.
        effect->setScale(1);
        effect->getTimeline().gotoFrameAndPlay(0, true);
    };
    const auto release = [this, effect = unlock->effect] {
        --_nShowFlyEffectAniRef;
        --_nUnlockEffects;
        effect->runAction(act::sequence(act::scaleTo(kUnlockShrinkSeconds, 0), act::hide(),
                                        act::call([effect] { effect->getTimeline().pause(); })));
    };
    // presentInMiddle() moves the carrier right now, and only the way back that it returns waits
    // in the sequence.
    Action settle = name == "AskFriend" ? presentInMiddle(*unlock) : act::delay(0);
    unlock->carrier->runAction(
        act::sequence(act::call(reveal), act::delay(kUnlockHoldSeconds), std::move(settle), act::call(release)));
}

}  // namespace qm
