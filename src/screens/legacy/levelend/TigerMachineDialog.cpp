/*
 * Draws a random prize and lets three reels act it out before it is paid. The press fixes the
 * amount and marks it as owed; the reels then stop in the order ones, tens, hundreds, and the last
 * one starts the "close" clip. That clip's finish event passes the amount to WinDialog, pays it
 * and closes this dialog. Leaving earlier pays through onClose, and the owed flag keeps the two
 * routes from paying twice.
 */
#include "screens/legacy/levelend/TigerMachineDialog.h"

#include <utility>

#include "base/Log.h"
#include "base/Random.h"
#include "flow/ScreenRoles.h"
#include "screens/legacy/levelend/LevelRecords.h"
#include "screens/legacy/levelend/WinDialog.h"
#include "ui/AudioManager.h"
#include "ui/Effects.h"

namespace qm {
namespace {

constexpr int kDigits = 10;
constexpr float kStepSeconds = 0.04f;
constexpr float kSlowingSeconds = 0.005f;

/// Turns a ring of ten digit nodes, 0 at the top, until `digit` stands in the bottom place, where it is read.
/// `plainSteps` is a whole number of rounds.
Action turnReel(SceneNode& reel, int plainSteps, int digit) {
    std::array<SceneNode*, kDigits> nodes;
    std::array<float, kDigits> _tPosY;
    for (int index = 0; index < kDigits; ++index) {
        nodes[index] = reel.find("num_" + std::to_string(index));
        // The starting heights serve as the ring's ten fixed places, so they must be read before
        // anything moves.
        _tPosY[index] = nodes[index]->getPosition().y;
    }
    const auto place = [nodes, _tPosY](int stepsDone, float progress) {
        for (int index = 0; index < kDigits; ++index) {
            // Each node slides from its place towards the next one down, and the modulo brings the
            // bottom node back to the top. The gap between places 1 and 2 stands for all gaps, so
            // the digits must be evenly spaced.
            nodes[index]->setPositionY(_tPosY[(index + stepsDone) % kDigits] - progress * (_tPosY[1] - _tPosY[2]));
        }
    };

    std::vector<Action> steps;
    // For digit 3 and 40 plain steps this gives 40 + 10 + 6 = 56, and (3 + 56) % 10 is 9, the
    // bottom place. The steps after the plain ones grow longer one by one, from 0.045 to 0.12
    // seconds here.
    const int count = plainSteps + kDigits + (kDigits - 1 - digit);
    for (int step = 1; step <= count; ++step) {
        steps.push_back(act::tween(kStepSeconds + kSlowingSeconds * std::max(step - plainSteps, 0),
                                   [=](float progress) { progress < 1 ? place(step - 1, progress) : place(step, 0); }));
    }
    return act::sequence(std::move(steps));
}

}  // namespace

void TigerMachineDialog::initData(const Args& args) {
    _nRandomStart = std::max(args["randomStart"].asInt(), 0);
    _nRandomFinish = args["randomFinish"].asInt();
    _bNeedShowButtonVedioOnClose = args["needShowButtonVedioOnClose"].asBool();
}

void TigerMachineDialog::initContrl(const Args&) {
    csb().timeline().setFrameEventCallFunc([this](const std::string& event) { onFrameEvent(event); });
    csb().Button_spine->onClick([this] { onButtonSpineClicked(); });
    playSound(strSoundOpenWindow);
    csb().timeline().play("idle", true);
}

void TigerMachineDialog::onButtonSpineClicked() {
    start();
    csb().Button_spine->setEnabled(false);
    csb().Button_spine->getTitleLabel().enableOutline({137, 137, 137}, 2);
    _pRotationSoundID = AudioManager::getInstance().playEffect(strSoundTigerRotation);
}

void TigerMachineDialog::start() {
    csb().timeline().play("run", true);
    _nRewardCoin = getRandomNumBetween(_nRandomStart, _nRandomFinish);
    // From here on the prize is due, even if the dialog closes before the reels stop.
    _bPrizeOwed = true;
    cclog("num={}", _nRewardCoin);

    const auto spin = [](SceneNode* reel, int plainSteps, int digit, Action atRest) {
        reel->runAction(act::sequence(turnReel(*reel, plainSteps, digit % kDigits), std::move(atRest)));
    };
    // A prize of 257 sends 7, 5 and 2 to the three reels. Each reel has 30 plain steps, or 1.2
    // seconds, more than the one before; the digits can shift a stop by about 1.04 seconds at
    // most, so the order of stopping holds.
    spin(csb().Node_ge, 40, _nRewardCoin, act::call([this] {
             AudioManager::getInstance().stopEffect(_pRotationSoundID);
             playSound(strSoundTigerNum1);
         }));
    spin(csb().Node_shi, 70, _nRewardCoin / 10, act::call([] { playSound(strSoundTigerNum2); }));
    spin(csb().Node_bai, 100, _nRewardCoin / 100,
         act::sequence(act::call([] { playSound(strSoundTigerNum3); }), act::after(0.5f, [this] {
                           csb().timeline().play("close");
                           playSound(strSoundTigerJumpCoin);
                       })));
}

// Also at closing: the gift is offered once, and the level may be left while the reels turn.
void TigerMachineDialog::payPrize() {
    if (std::exchange(_bPrizeOwed, false)) payLevelCoins(_nRewardCoin, kType::kGetGoldType::overLevel);
}

void TigerMachineDialog::onFrameEvent(const std::string& event) {
    // The looping clips may send finish events too; just the end of "close" counts.
    if (csb().timeline().getCurrentClip() != "close" || !eventHas(event, "finish")) return;
    csb().timeline().pause();
    auto* result = dialogAs<WinDialog>("WinDialog");
    // The amount must reach WinDialog before its video button appears, since the video bonus is
    // worked out from it.
    if (result) result->setCoinsNum(_nRewardCoin);
    payPrize();
    if (result && _bNeedShowButtonVedioOnClose) result->showButtonVedio();
    closeSelf();
}

}  // namespace qm
