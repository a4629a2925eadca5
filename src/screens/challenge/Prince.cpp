/*
 * Moves and animates the balloon figure. Lives are read from the chain whenever an animation is
 * picked, so a caller must change them before it asks for a move. Position and animation run
 * apart: actions and drags set the position, which tick keeps in range once he has slid in, while
 * mixPrinceAnimation plays or queues the moves. An event from the skeleton ends a move and puts
 * him back to standing.
 */
#include "screens/challenge/Prince.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "data/Language.h"
#include "data/Sounds.h"
#include "screens/challenge/BubbleDialog.h"
#include "screens/challenge/ChallengeChain.h"
#include "screens/challenge/ChallengeRules.h"
#include "ui/Effects.h"

namespace qm {
namespace {

constexpr float kRiseSeconds = 1.4f, kSinkSeconds = 1.33f;
// As shares of his own size.
constexpr float kStep = 0.1f, kTouchBox = 0.8f;
/// How far a drag must go sideways before he turns.
constexpr float kTurnDistance = 5;

struct Praise {
    const char* line;
    const char* sound;
};

constexpr int kFirstPraisedCombo = 2;
// In rising order of combo: 2 takes the first line, and 6 or more the last.
constexpr std::array<Praise, 5> kPraises{{{"LANG_FLOAT_WELL_DONE", strSoundWelldone},
                                          {"LANG_FLOAT_GREAT", strSoundGreat},
                                          {"LANG_FLOAT_AMAZING", strSoundAmazing},
                                          {"LANG_FLOAT_UNBELIEVABLE", strSoundUnbelievable},
                                          {"LANG_FLOAT_EXCELLENT", strSoundExcellent}}};

/// His box when he holds all his balloons, whatever he holds now, so that a grid does not move as lives go.
Rect widestPose() {
    // A throwaway skeleton that is never put on the screen; it is posed just to be measured.
    SkeletonAnimation pose("boy");
    pose.setAnimation(fmt::format("{}_stand", kChallengeLives), false);
    return pose.getBounds();
}

}  // namespace

Prince::Prince(Size room)
    : SkeletonAnimation("boy"), _tRoom(room), _pBubbleDialogView(addChild(Node::create<BubbleDialog>())) {
    setName("prince");
    setPosition({-room.width * 2 / 5, room.height / 1.5f});
    _pBubbleDialogView->setVisible(false);
    setEventListener([this](const std::string&) { onFrameEvent(); });
    updateSkeletonStandWithLife();
    // Taken once, after his position is set. Neither the slide, which keeps x, nor a drag changes
    // it.
    _fRestingRight = getPosition().x + widestPose().right();
}

void Prince::slideIn(std::function<void()> onArrival) {
    const Vec2 rest{getPosition().x, -_tRoom.height / 10};
    // The flag goes up before onArrival runs. Were it up from the start, tick would pull him down
    // into his range at once and there would be no slide to see.
    runAction(act::sequence(act::delay(0.5f), act::ease(Ease::kBackOut, act::moveTo(1, rest)),
                            act::call([this] { _bHasSlidIn = true; }), act::call(std::move(onArrival))));
}

void Prince::tick(float dt) {
    SkeletonAnimation::tick(dt);
    if (_bHasSlidIn) setPosition(fixedPrincePosition(getPosition()));
}

void Prince::mournLife(std::function<void()> onMoved) {
    // The life is already off the count here. At 1 he says one line, at 2 or more the other, and
    // at 0 nothing, though he still sinks.
    const int lives = challengeLives();
    movePrinceNode(true, std::move(onMoved));
    if (lives > 0) princeSay(lang(lives == 1 ? "LANG_OH_NO" : "LANG_HELP_HELP"));
    playSound(strSoundBalloonExplosion);
}

void Prince::showFloatNode(int combo) {
    if (combo < kFirstPraisedCombo) return;
    // A combo of 4 gives index 2. A combo of 9 would give 7 and is held at 4, the last entry.
    const Praise& praise = kPraises[std::min<std::size_t>(combo - kFirstPraisedCombo, kPraises.size() - 1)];
    princeSay(lang(praise.line));
    playSound(praise.sound);
}

void Prince::princeSay(const std::string& text) {
    _pBubbleDialogView->setVisible(true);
    // The bubble's size depends on the text, so it speaks first and is placed after.
    const Size size = _pBubbleDialogView->say(text);
    _pBubbleDialogView->setPosition({size.width / 2 - 30, 50});
}

void Prince::movePrinceNode(bool down, std::function<void()> onMoved) {
    // Measured before the animation changes, since his box depends on his pose.
    const float step = kStep * getBounds().height;
    updateSkeletonVerMoveAnimation(down);
    // Only the height is taken from the clamped point. In a room 1000 high the range is -550 to
    // 150, so a step of 100 down from -500 ends at -550.
    const Vec2 target{getPosition().x, fixedPrincePosition(getPosition() + Vec2{0, down ? -step : step}).y};
    // With no lives left the move takes twice as long: 2.66 seconds to sink.
    const float seconds = (down ? kSinkSeconds : kRiseSeconds) * (challengeLives() == 0 ? 2.f : 1.f);
    runAction(act::sequence(act::moveTo(seconds, target), act::call(std::move(onMoved))));
}

Vec2 Prince::fixedPrincePosition(Vec2 point) const {
    return {std::clamp(point.x, -_tRoom.width / 2, _tRoom.width / 2),
            std::clamp(point.y, -0.55f * _tRoom.height, 0.15f * _tRoom.height)};
}

void Prince::grabAt(Vec2 point) {
    const Rect bounds = getBounds();
    const Size size{bounds.width * kTouchBox, bounds.height * kTouchBox};
    const Vec2 at = getWorldPosition();
    // The box reaches further up than down from his position. For bounds of 100 by 300 it is 80 by
    // 240, from 80 below him to 160 above.
    const Rect box{at.x - size.width / 2, at.y - size.height / 3, size.width, size.height};
    if (box.contains(point)) _tDrag = Drag{getPosition(), point, getPosition()};
}

void Prince::dragTo(Vec2 point) {
    if (!_tDrag) return;
    // Worked out from where the drag began and not from the last point, so movement that the clamp
    // swallowed does not build up, and he meets the finger again when it comes back.
    setPosition(fixedPrincePosition(_tDrag->_princeOriginPosition + point - _tDrag->_touchBeginPosition));
    // Counted from his last turn, so slow drags add up: two moves of 3 make 6, which is over the
    // limit and turns him.
    const float sideways = getPosition().x - _tDrag->_touchLastPosition.x;
    if (std::abs(sideways) <= kTurnDistance) return;
    updateSkeletonLeftRightMoveAnimation(sideways > 0 ? Facing::kRight : Facing::kLeft);
    _tDrag->_touchLastPosition = getPosition();
}

bool Prince::release() { return std::exchange(_tDrag, std::nullopt).has_value(); }

void Prince::updateSkeletonStandWithLife() {
    // At zero lives no standing animation is set.
    if (const int lives = challengeLives(); lives > 0) setAnimation(fmt::format("{}_stand", lives), true);
}

void Prince::updateSkeletonVerMoveAnimation(bool down) {
    // He sinks with the balloon that he has just lost.
    mixPrinceAnimation(challengeLives() + (down ? 1 : 0), down ? "down" : "up");
}

void Prince::updateSkeletonLeftRightMoveAnimation(Facing facing) {
    if (std::exchange(_princeLeftRightMoveState, facing) == facing) return;
    mixPrinceAnimation(challengeLives(), facing == Facing::kLeft ? "left" : "right");
}

void Prince::mixPrinceAnimation(int balloons, const char* move) {
    const std::string name = fmt::format("{}_{}", balloons, move);
    if (balloons < 1 || balloons > kChallengeLives || name == _plastAnimationName) return;
    // The first move cuts off the standing loop. While a move is still named, the next one is
    // queued behind it.
    if (std::exchange(_plastAnimationName, name).empty()) {
        setAnimation(name, false);
    } else {
        addAnimation(name, false);
    }
}

void Prince::onFrameEvent() {
    // With the name and the facing cleared, the same move can be played again.
    _plastAnimationName.clear();
    _princeLeftRightMoveState = Facing::kFront;
    updateSkeletonStandWithLife();
}

}  // namespace qm
