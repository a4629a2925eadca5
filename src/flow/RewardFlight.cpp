/*
 * Flies reward icons across the scene and ties each reward to the life of a Flight node that holds
 * them. Both public functions work out how long their icons need, start a Flight for that time and
 * give its icons their movements. When the time is up the Flight removes itself, and its exit runs
 * the callback. The Flight hangs on the scene rather than on a screen, so it outlives the screen
 * that asked for it.
 */
#include "flow/RewardFlight.h"

#include "base/Random.h"
#include "engine/gfx/Sprite.h"
#include "engine/layout/LayoutNode.h"
#include "engine/scene/Director.h"
#include "flow/SceneManager.h"
#include "player/save/SaveManager.h"
#include "ui/UIManager.h"

namespace qm {
namespace {

using kType::kFinance;
using kType::kTools;

constexpr int kLevelBurstTag = 1102;
constexpr int kBurstIcons = 16;
constexpr float kLegSeconds = 0.5f;
constexpr float kIconGapSeconds = 0.03f;
/// The very first money rests a moment before the counter takes it.
constexpr float kFirstMoneyPause = 0.6f;
constexpr float kEnergyPause = 0.4f;

/// Holds the icons of one flight. However it leaves the scene, its callback runs then.
class Flight final : public SceneNode {
public:
    static Flight& start(float seconds, std::function<void()> callback, std::function<void()> onLanded) {
        auto flight = std::make_unique<Flight>();
        flight->_funcCallBack = std::move(callback);
        // The timer belongs to the flight, so a flight taken down early does not reach onLanded.
        // On a real landing the removal comes first, and through onExit the reward's callback runs
        // before onLanded.
        flight->runAction(act::after(seconds, [self = flight.get(), onLanded = std::move(onLanded)] {
            self->removeFromParent();
            if (onLanded) onLanded();
        }));
        return *Director::getInstance().getScene().addChild(std::move(flight), kZorder::kEffect);
    }

    SceneNode& addIcon(RewardKind kind, Vec2 position) {
        LayoutNode* icon = addChild(loadLayout("ResNode.csb"));
        icon->setName("ResNode");
        icon->setPosition(position);
        // A kind without a frame keeps the picture that the layout came with.
        if (const char* frame = iconFrameOf(kind)) icon->find<Sprite>("icon")->setSpriteFrame(frame);
        return *icon;
    }

private:
    void onExit() override {
        // The tag goes before the callback runs, so a callback that asks isShowingRewardAct() does
        // not find its own flight.
        setTag(kNoTag);
        // Emptying the member first means the callback cannot run a second time.
        if (const auto callback = std::exchange(_funcCallBack, nullptr)) callback();
    }

    std::function<void()> _funcCallBack;
};

bool isFirstMoney(RewardKind kind) {
    const SaveManager& save = SaveManager::getInstance();
    return kind == RewardKind(kFinance::kMoney) && save.isCashMode() && save.getFirstGetMoney();
}

bool isSession(kType::kSession kind) { return SceneManager::getInstance().getCurSession() == kind; }

}  // namespace

const char* iconFrameOf(RewardKind kind) {
    const char* diamond = "CommonRes2/ic_navbar_diamond.png";
    // Built on each call, because the picture for money follows the current cash mode.
    const std::pair<RewardKind, const char*> frames[] = {
        {kFinance::kCoin, "CommonRes2/ic_navbar_gold.png"},
        {kFinance::kStrength, "CommonRes2/ic_navbar_life.png"},
        {kFinance::kMoney, SaveManager::getInstance().isCashMode() ? "CommonRes2/ic_navbar_money.png" : diamond},
        {kFinance::kDiamonds, diamond},
        {kTools::kRandom, "CommonRes2/ic_get_prompt.png"},
        {kTools::kPoint, "CommonRes2/ic_get_target.png"},
        {kTools::kBomb, "CommonRes2/ic_get_bomb.png"},
    };
    for (const auto& [known, frame] : frames) {
        if (known == kind) return frame;
    }
    return nullptr;
}

void showResAct(RewardKind kind, Vec2 begin, Vec2 end, std::function<void()> callback, std::function<void()> onLanded) {
    // On the home screen or the win dialog, an energy icon stays in view at its target for the
    // pause instead of vanishing as it lands.
    const bool energyRests =
        kind == RewardKind(kFinance::kStrength) &&
        (isSession(kType::kSession::kMain) || UIManager::getInstance().isLayerShowing("GameWinDialog"));
    // An energy that rests takes 0.5 + 0.4 = 0.9 seconds until its callback, the first money 0.5 +
    // 0.6 = 1.1, and any other icon 0.5.
    const float pause = isFirstMoney(kind) ? kFirstMoneyPause : energyRests ? kEnergyPause : 0;

    SceneNode& icon = Flight::start(kLegSeconds + pause, std::move(callback), std::move(onLanded)).addIcon(kind, begin);
    icon.runAction(act::sequence(act::parallel(act::moveTo(kLegSeconds, end), act::scaleTo(kLegSeconds, 1)),
                                 energyRests ? act::show() : act::hide()));
}

void showManyResAct(RewardKind kind, Vec2 begin, Vec2 end, std::function<void()> callback,
                    std::function<void()> onLanded) {
    // The last of the 16 icons starts after 15 * 0.03 = 0.45 seconds and flies two legs of 0.5, so
    // the flight ends at 1.45 seconds, just as that icon lands. A change to the legs or the gap
    // below must be matched here.
    const float seconds =
        (kBurstIcons - 1) * kIconGapSeconds + 2 * kLegSeconds + (isFirstMoney(kind) ? kFirstMoneyPause : 0);
    Flight& flight = Flight::start(seconds, std::move(callback), std::move(onLanded));
    // Only a burst started in the gaming session carries the tag, so single icons and bursts
    // elsewhere do not hold the player in the level.
    if (isSession(kType::kSession::kGaming)) flight.setTag(kLevelBurstTag);

    const auto leg = [](Vec2 to, float scale) {
        return act::parallel(act::moveTo(kLegSeconds, to), act::scaleTo(kLegSeconds, scale));
    };
    for (int index = 0; index < kBurstIcons; ++index) {
        // Each icon gets its own turning point, up to 200 units from the start to either side and
        // below, but only 100 above.
        const Vec2 middle = begin + Vec2{getRandomNumBetween(-200, 200), getRandomNumBetween(-200, 100)};
        flight.addIcon(kind, begin)
            .runAction(act::sequence(act::delay(index * kIconGapSeconds),
                                     act::ease(Ease::kRateIn, leg(middle, 0.5f), 0.5f),
                                     act::ease(Ease::kRateOut, leg(end, 1.5f), 0.4f), act::removeSelf()));
    }
}

bool isShowingRewardAct() { return Director::getInstance().getScene().getChildByTag(kLevelBurstTag) != nullptr; }

}  // namespace qm
