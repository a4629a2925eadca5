/*
 * Gives each wheel tile its motion for the state it is in. The work of a state is done on entry:
 * onEnter settles the tile or lets it move from where it is, and queues the animation. Appear and
 * error lead back to idle by a last step in that animation, and correct does so while the board is
 * in game. Connect lasts until the stroke moves the tile on, and disappear ends with the tile
 * hidden.
 */
#include "screens/play/board/LetterStateMachine.h"

#include "data/Sounds.h"
#include "flow/UAVData.h"
#include "screens/play/LetterEffect.h"
#include "screens/play/Play.h"
#include "screens/play/board/DesktopLayer.h"
#include "screens/play/board/LetterNode.h"
#include "ui/Effects.h"

namespace qm {
namespace {

using namespace kType::kState::kLetter;
using Scale = LetterNode::Scale;

// The scales are absolute and end on 1, so the tile keeps no trace of an earlier size. Seven steps
// of 0.07 s take 0.49 s.
Action wobble() {
    constexpr float kStepSeconds = 0.07f;
    std::vector<Action> steps;
    for (const float scale : {1.15f, 0.85f, 1.1f, 0.9f, 1.05f, 0.95f, 1.f})
        steps.push_back(act::scaleTo(kStepSeconds, scale));
    return act::sequence(std::move(steps));
}

// The swings are relative and add up to 0 (-10 + 10 - 6 + 6 - 2 + 2), so a shake that runs to its
// end leaves the tile where it began. One that is broken off does not; the settle() in restAt
// takes that offset away.
Action shake() {
    constexpr float kStepSeconds = 0.1f;
    std::vector<Action> steps;
    for (const float swing : {-10, 10, -6, 6, -2, 2})
        steps.push_back(act::parallel(act::rotateBy(kStepSeconds, swing), act::moveBy(kStepSeconds, {swing, 0})));
    return act::sequence(std::move(steps));
}

class LetterState : public State {
public:
    using State::State;

protected:
    LetterNode& tile() const { return static_cast<LetterNode&>(getMaster()); }

    void restAt(Scale scale) const {
        tile().settle();
        tile().scaleAni(scale);
    }

    // This has to be the last step of a motion, because the state that it enters settles the tile
    // and so ends the motion.
    Action thenIdle() const {
        return act::call([this] { getOwnerMachine().toState(kIdle); });
    }

    // Idle sets the flag and connect clears it; the other states leave it as it stands. Tiles of a
    // level that is not the current one do not touch it.
    void tellDrone(bool isIdle) const {
        if (isOfCurrentLevel(tile())) uavData().isGameIdel = isIdle;
    }
};

struct LetterAppearState final : LetterState {
    LetterAppearState() : LetterState(kAppear) {}

    // There is no restAt here, as settling would put the tile on its rest position before the
    // flight.
    void onEnter(const Args&) override {
        tile().runMotion(act::sequence(act::ease(Ease::kBackIn, act::moveTo(0.5f, tile().getGatherPosition())),
                                       act::ease(Ease::kCubicOut, act::moveTo(0.35f, tile().getRestPosition())),
                                       thenIdle()));
    }
};

struct LetterIdleState final : LetterState {
    LetterIdleState() : LetterState(kIdle) {}

    void onEnter(const Args&) override {
        tellDrone(true);
        restAt(Scale::kSmall);
    }
};

struct LetterConnectState final : LetterState {
    LetterConnectState() : LetterState(kConnect) {}

    void onEnter(const Args&) override {
        tellDrone(false);
        restAt(Scale::kBig);
        playSound(strSoundLink);
    }
};

struct LetterErrorState final : LetterState {
    LetterErrorState() : LetterState(kError) {}

    void onEnter(const Args&) override {
        restAt(Scale::kSmall);
        tile().runMotion(act::sequence(shake(), thenIdle()));
    }
};

struct LetterCorrectState final : LetterState {
    LetterCorrectState() : LetterState(kCorrect) {}

    void onEnter(const Args&) override {
        restAt(Scale::kSmall);
        // The board is asked when the wobble ends, not when it starts. If the game is over by
        // then, the tile stays in kCorrect.
        tile().runMotion(act::sequence(wobble(), act::call([this] {
                                           if (tile().getBoard().isInGame()) getOwnerMachine().toState(kIdle);
                                       })));
    }
};

struct LetterDisappearState final : LetterState {
    LetterDisappearState() : LetterState(kDisappear) {}

    void onEnter(const Args&) override {
        // On the board, because the tile shrinks away.
        if (isOfCurrentLevel(tile())) playLetterEffect(tile().getBoard(), tile().getPosition());
        tile().runMotion(act::sequence(act::scaleTo(0.2f, 1.2f), act::scaleTo(0.2f, 0), act::hide()));
    }
};

struct LetterSpecialState final : LetterState {
    LetterSpecialState() : LetterState(kSpecial) {}

    void onEnter(const Args&) override {
        // Place and opacity are set before the motion, so the tile never shows at its old place.
        // The board is called after 1 s of fading and 0.49 s of wobble.
        tile().setPosition(tile().getGatherPosition());
        tile().setOpacity(0);
        tile().runMotion(act::sequence(act::fadeIn(1), wobble(), act::call([&board = tile().getBoard()] {
                                           board.setAllLetterStateAppear(board.getRestPositions());
                                       })));
    }
};

}  // namespace

LetterStateMachine::LetterStateMachine(LetterNode& master)
    : StateMachine(kType::kStateMachine::kLetterStateMachine, master) {
    addState(std::make_unique<LetterAppearState>());
    addState(std::make_unique<LetterIdleState>());
    addState(std::make_unique<LetterConnectState>());
    addState(std::make_unique<LetterErrorState>());
    addState(std::make_unique<LetterCorrectState>());
    addState(std::make_unique<LetterDisappearState>());
    addState(std::make_unique<LetterSpecialState>());
    toState(kIdle);
}

}  // namespace qm
