/*
 * Runs a wheel that the player drags and flicks to win coins. The touch methods turn the wheel
 * with the finger and keep the last move's direction and force; lifting the finger starts a spin
 * if that force suffices. The landing angle is drawn at the start of the spin, and the tween
 * merely travels to it. When it ends, showResult pays the sector, after rolling the wheel back if
 * the pointer is still deflected. Meanwhile update plays the ticks and moves the pointer by the
 * wheel's present rotation.
 */
#include "screens/legacy/levelend/DailySpinDialog.h"

#include "data/Defs.h"
#include "host/HelpFunc.h"
#include "host/VisibleRect.h"
#include "screens/legacy/levelend/LevelRecords.h"
#include "ui/CloseButton.h"
#include "ui/Effects.h"

namespace qm {
namespace {

constexpr float kOpeningRotation = -90;
// In degrees of the last move. A weaker flick leaves the wheel where it was dragged, free to be
// dragged again.
constexpr int kLeastForce = 2;
/// A harder flick would only blur the wheel.
constexpr int kMostTurns = 12;
constexpr float kSpinSeconds = 8;
constexpr int kRollBackDegrees = 15;
constexpr float kDegreesPerTick = 20;
constexpr float kBlinkSeconds = 0.5f;
// Over the 8 seconds of the spin, 50 steps give 0.16 seconds each before easing.
constexpr int kChaseSteps = 50;

float bearingOf(Vec2 point) {
    const Vec2 center = cst::VisibleRect::center();
    return cst::HelpFunc::gAngleAnalyseForRotation(point.x, point.y, center.x, center.y);
}

}  // namespace

void DailySpinDialog::initView(const Args& args) {
    for (const DailySpinRow& row : TableDailySpin)
        find<Text>("Text_coin" + std::to_string(row.ID))->setString(std::to_string(row.coin));
    // A missing argument counts as the first time, so the guide stays.
    if (!args["isFirst"].asBool(true)) hideGuide();
    // The tick angle starts level with the wheel, so opening the dialog makes no tick.
    setWheelRotation(_fTickRotation = kOpeningRotation);
    // Lights are numbered from 1, and the search ends at the first missing number. Their order
    // here is the order of the chase.
    while (SceneNode* light =
               csb().Sprite_bg_top->getChildByName("Sprite_light_" + std::to_string(_tSpriteLights.size() + 1))) {
        _tSpriteLights.push_back(light);
    }
    showLightsByType(Lights::kAlternating);
}

void DailySpinDialog::initContrl(const Args&) {
    wireCloseButton(*this, *csb().Button_close);
    playSound(strSoundOpenWindow);
}

void DailySpinDialog::hideGuide() {
    layout()->stopAllActions();
    csb().Sprite_hand->setVisible(false);
}

// The two sprites must turn together: ticks are measured on the first, and the pointer's
// deflection on the second.
void DailySpinDialog::setWheelRotation(float degrees) {
    csb().Sprite_spin->setRotation(degrees);
    csb().Sprite_spin_decorate->setRotation(degrees);
}

// The test uses the wheel's bounding rectangle, so its corners count too. Once a spin has begun,
// no point can be dragged.
bool DailySpinDialog::canDragAt(Vec2 location) const {
    return !_bSpun &&
           Rect::around(csb().Sprite_spin->getWorldPosition(), csb().Sprite_spin->getContentSize()).contains(location);
}

bool DailySpinDialog::onTouchBegin(const Touch& touch) {
    // A touch that starts off the wheel leaves this empty, and its moves are then ignored even if
    // they cross the wheel.
    _pCurDragPos = canDragAt(touch.location) ? std::optional(touch.location) : std::nullopt;
    return true;
}

void DailySpinDialog::onTouchMoved(const Touch& touch) {
    if (!_pCurDragPos || !canDragAt(touch.location)) return;
    // The shorter way round, where the finger crosses the seam of the bearings.
    const float step = std::remainder(bearingOf(touch.location) - bearingOf(*_pCurDragPos), 360.f);
    // From bearing 350 to 10 the plain difference is -340, and the remainder makes it 20. The next
    // move is measured from here.
    _pCurDragPos = touch.location;
    // Gives 1, 0 or -1. startSpin multiplies by this value, so the directions have to keep these
    // numbers.
    _strCurDirection = static_cast<SpinDirection>((step > 0) - (step < 0));
    // Just the latest move counts, not the whole drag, and fractions are dropped: 1.9 degrees
    // gives 1, too weak to spin.
    _nCurForce = static_cast<int>(std::abs(step));
    setWheelRotation(csb().Sprite_spin->getRotation() + step);
}

void DailySpinDialog::onTouchEnded(const Touch&) {
    if (_bSpun) return;
    _pCurDragPos.reset();
    if (_nCurForce >= kLeastForce && _strCurDirection != SpinDirection::kNone) return startSpin(_nCurForce);
    // With no direction, update leaves the pointer alone.
    _strCurDirection = SpinDirection::kNone;
}

void DailySpinDialog::startSpin(int num) {
    // Set first, as it shuts out further drags and a second spin while this one runs.
    _bSpun = true;
    hideGuide();
    showLightsByType(Lights::kChasing);
    // Counted from the round that the drag has left the wheel in, so that it always goes on in the drag's direction.
    const int round = static_cast<int>(std::ceil(csb().Sprite_spin->getRotation() / 360));
    // At rotation 30 the round is 1. A force of 5 gives 6 turns, so the target is 7 * 360 = 2520
    // or, the other way, -5 * 360 = -1800, plus the landing angle.
    const int turns = static_cast<int>(_strCurDirection) * std::min(num + 1, kMostTurns);
    turnTo((round + turns) * 360 + drawLandingAngle(Random::getInstance()), kSpinSeconds, Ease::kQuintOut);
}

void DailySpinDialog::turnTo(int rotation, float seconds, Ease ease) {
    _fFinalRotation = rotation;
    // The start angle is captured once, and std::lerp gives exactly the target at progress 1, so
    // the wheel stops on the angle that showResult reads.
    const auto turn = [this, from = csb().Sprite_spin->getRotation()](float progress) {
        setWheelRotation(std::lerp(from, static_cast<float>(_fFinalRotation), progress));
    };
    csb().Sprite_spin->runAction(
        act::sequence(act::ease(ease, act::tween(seconds, turn)), act::call([this] { showResult(); })));
}

void DailySpinDialog::showResult() {
    // A deflected pointer has not settled, so the wheel goes back 15 degrees against the spin, say
    // from 2000 to 1985. turnTo then calls showResult again, and nothing is paid before the
    // pointer is free.
    if (pointerDeflection(static_cast<float>(_fFinalRotation), _strCurDirection)) {
        return turnTo(_fFinalRotation - static_cast<int>(_strCurDirection) * kRollBackDegrees, 3, Ease::kSineOut);
    }
    const int coin = sectorAt(_fFinalRotation).coin;
    payLevelCoins(coin, kType::kGetGoldType::spin);
    playSound(strSoundLotsCoins);
    showLightsByType(Lights::kBlinking);
    showRewardAni(coin);
}

void DailySpinDialog::showRewardAni(int coin) { addChild(create<SpinGotRewardEffectNode>({{"coin", coin}}), 1); }

void DailySpinDialog::update(float) {
    // Measured from the last tick, in either direction: after -90, the next sounds by -70 or -110.
    // A frame that covers several ticks plays one sound.
    if (const float rotation = csb().Sprite_spin->getRotation();
        std::abs(rotation - _fTickRotation) >= kDegreesPerTick) {
        _fTickRotation = rotation;
        playSound(strSoundBigwheel);
    }
    if (_strCurDirection != SpinDirection::kNone) movePointer();
}

void DailySpinDialog::movePointer() {
    SceneNode& pointer = *csb().Sprite_pointer;
    if (const auto deflection = pointerDeflection(csb().Sprite_spin_decorate->getRotation(), _strCurDirection)) {
        // The swing back has to stop first, or it would go on changing the rotation set here.
        pointer.stopActionByTag(nSpinResetRotateActionTag);
        pointer.setRotation(*deflection);
    } else if (!pointer.hasAction(nSpinResetRotateActionTag)) {
        // The tag shows that a swing is already under way; without that test it would start afresh
        // on each frame.
        pointer.runAction(act::ease(Ease::kElasticOut, act::rotateTo(0.6f, 0)), nSpinResetRotateActionTag);
    }
}

void DailySpinDialog::showLightsByType(Lights type) {
    const int count = static_cast<int>(_tSpriteLights.size());
    // `isLit` is asked for each light, from 0.
    const auto lighting = [this, count](auto isLit) {
        return act::call([=, this] {
            for (int light = 0; light < count; ++light) _tSpriteLights[light]->setVisible(isLit(light));
        });
    };
    std::vector<Action> steps;
    for (int step = 0; step < (type == Lights::kChasing ? kChaseSteps : 2); ++step) {
        if (type == Lights::kChasing) {
            // With 10 lights, step 12 lights number 2 when turning right and number 7 otherwise.
            const int lit = _strCurDirection == SpinDirection::kRight ? step % count : count - 1 - step % count;
            steps.push_back(act::sequence(act::delay(kSpinSeconds / kChaseSteps),
                                          lighting([=](int light) { return light == lit; })));
        } else {
            // Alternating lights the odd indexes in step 0 and the even ones in step 1. Blinking
            // lights them all in step 0 and none in step 1.
            const auto isLit = [=](int light) { return step == (type == Lights::kAlternating && light % 2 == 0); };
            steps.push_back(act::sequence(lighting(isLit), act::delay(kBlinkSeconds)));
        }
    }
    Action show = act::sequence(std::move(steps));
    // The earlier pattern may repeat forever, so it has to be stopped before the new one runs on
    // the same node.
    csb().Sprite_bg_top->stopAllActions();
    // The chase runs once, on the same easing as the wheel, so both slow down together.
    csb().Sprite_bg_top->runAction(type == Lights::kChasing
                                       ? act::ease(Ease::kQuintOut, act::sequence(std::move(show), act::delay(0.1f)))
                                       : act::repeatForever(std::move(show)));
}

void SpinGotRewardEffectNode::initContrl(const Args& args) {
    for (const char* name : {"Text_coin_num1", "Text_coin_num2"}) find<Text>(name)->setString(args["coin"].toText());
    find<Button>("Button_claim_prize")->onClick([this] { onButtonClaimPrizeClicked(); });

    Timeline& timeline = csb().timeline();
    timeline.setTimeSpeed(0.5f);
    timeline.setFrameEventCallFunc([&timeline](const std::string& event) {
        if (eventHas(event, "finish")) timeline.play("animation2", true);
    });
    timeline.play("animation1");
    playSound(strSoundCoinScreen);
}

void SpinGotRewardEffectNode::onButtonClaimPrizeClicked() {
    playSound(strSoundCloseWindows);
    // The parent has to be looked up before the node removes itself. It is the wheel's dialog,
    // which showRewardAni added the node to, so claiming the prize closes both.
    if (auto* wheel = dynamic_cast<Dialog*>(getParent())) wheel->closeSelf();
    removeFromParent();
}

}  // namespace qm
