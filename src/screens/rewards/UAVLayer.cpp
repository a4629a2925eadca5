/*
 * Flies a drone in hops from the right edge across the screen and back, with a looping sound.
 * Building the layer notes the drone as sent and starts the flight. A touch then closes the layer
 * and opens the box, while a flight that runs to its end goes through hideSelf(), which locks the
 * drone first.
 */
#include "screens/rewards/UAVLayer.h"

#include "host/Analytics.h"
#include "host/VisibleRect.h"
#include "player/save/SaveManager.h"
#include "player/user/TimeManager.h"
#include "player/user/UserProperties.h"
#include "screens/play/Play.h"
#include "screens/play/hud/DesktopUILayer.h"
#include "screens/rewards/DroneRules.h"
#include "ui/UIManager.h"

namespace qm {
namespace {

constexpr float kWaitSeconds = 2;
// There and back makes 32 hops of half a second, so 16 seconds of flight after the wait and the
// move to the start.
constexpr int kHopsEachWay = 16;
constexpr float kHopSeconds = 0.5f;
constexpr float kHopHeight = 30;

}  // namespace

void UAVLayer::initView(const Args&) {
    noteDroneSent(uavData(), TimeManager::getInstance().getRealTime());
    // A moving target would slip from under the finger before the release.
    csb().sprite_1->addTouchEventListener([this](TouchPhase phase) {
        if (phase == TouchPhase::kBegan) clickUAV();
    });
    fly();

    SaveManager& save = SaveManager::getInstance();
    save.setdrone_sum(save.drone_sum + 1);
    trackAFB("drone_show");
    trackTGA("drone_show", getTgaConfig());
}

void UAVLayer::fly() {
    SceneNode& drone = *csb().container;
    // It passes just above the tools, whose taps it would otherwise take.
    if (const DesktopUILayer* hud = currentHud()) drone.moveBy({0, hud->getBottomLift()});
    // The start lies half the drone's width beyond the right edge. Sixteen hop widths make one
    // screen width, so the turning point is half its width from the left edge.
    const Vec2 start{cst::VisibleRect::width() + drone.getContentSize().width / 2, drone.getPosition().y};
    const float hopWidth = cst::VisibleRect::width() / kHopsEachWay;

    auto steps = act::listOf(
        act::after(kWaitSeconds, [this] { _nSoundID = AudioManager::getInstance().playEffect(strSoundDrone, true); }),
        act::moveTo(kHopSeconds, start));
    for (int hop = 1; hop <= 2 * kHopsEachWay; ++hop) {
        // Counts out and then back: hop 16 gives 16, hop 17 gives 15 and hop 32 gives 0, the start
        // again. Odd hops end 30 higher than even ones, which makes the bobbing path.
        const int hopsOut = std::min(hop, 2 * kHopsEachWay - hop);
        steps.push_back(act::moveTo(kHopSeconds, start + Vec2{-hopsOut * hopWidth, hop % 2 * kHopHeight}));
    }
    steps.push_back(act::call([this] { hideSelf(); }));
    drone.runAction(act::sequence(std::move(steps)));
}

void UAVLayer::clickUAV() {
    SaveManager& save = SaveManager::getInstance();
    save.setdrone_click_sum(save.drone_click_sum + 1);
    trackAFB("drone_window_show");
    closeSelf();
    UIManager::getInstance().showDialogByName("UAVOpenDialog");
    trackTGA("drone_window_show", getTgaConfig());
}

void UAVLayer::hideSelf() {
    lockDrone(uavData(), TimeManager::getInstance().getRealTime());
    closeSelf();
}

// The ID is still empty if the layer closes before the opening wait is over.
void UAVLayer::onClose() { AudioManager::getInstance().stopEffect(_nSoundID); }

}  // namespace qm
