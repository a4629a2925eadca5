/*
 * Adds each frame's dt to four separate clocks and runs a job when one is due: the one-second
 * tick, the sync check with the server, the saved off-time stamp and a fresh draw of names. A
 * clock that fires goes back to 0, so its overshoot is dropped rather than carried over.
 */
#include "flow/GameClocks.h"

#include "base/Lists.h"
#include "base/Random.h"
#include "data/Language.h"
#include "engine/scene/ActionList.h"
#include "flow/SceneManager.h"
#include "flow/ads/AdPolicy.h"
#include "player/finance/FinanceManager.h"
#include "player/save/SaveManager.h"
#include "player/user/UserManager.h"

namespace qm {
namespace {

constexpr double kUploadPeriod = 60;
constexpr double off_delayTime = 2;
constexpr bool kDeferredStamp = true;
constexpr std::size_t kNameCount = 10;

void regenerateEnergy() {
    SaveManager& save = SaveManager::getInstance();
    FinanceManager& finance = FinanceManager::getInstance();
    // At the cap the count of seconds stands still, so no time is saved up towards the next
    // energy.
    if (finance.getCount(kType::kFinance::kStrength) >= StrengthMaxCount) return;
    if (++save.AddStrangthTime < AddStrengthTime) return;
    save.setAddStrangthTimes(0);
    finance.addValueByFinanceType(kType::kFinance::kStrength, 1);
}

}  // namespace

void GameClocks::update(float dt) {
    if (_t += dt; hasElapsed(_t, 1)) {
        _t = 0;
        tickSecond();
    }
    if (_synTime += dt; _synTime > kUploadPeriod) {
        _synTime = 0;
        UserManager::getInstance().checkSynDataToServer();
    }
    SaveManager& save = SaveManager::getInstance();
    // off_time goes on growing while the other conditions fail, so the stamp is saved on the first
    // frame they all hold.
    if (off_time += dt; off_time > off_delayTime && save.addStrangthOffTime != 0 && !save.isStrangthOffMax()) {
        off_time = 0;
        save.saveAddStrangthOffTimes(kDeferredStamp);
    }
    // cashTime starts at its full period, so the first update draws names at once.
    if (cashTime += dt; cashTime >= CashTimeBroadcast) {
        cashTime = 0;
        drawNames();
    }
}

void GameClocks::tickSecond() {
    regenerateEnergy();
    if (int& counted = SceneManager::getInstance()._showAdTime; counted < getShowAdDelayTime()) ++counted;
    --SaveManager::getInstance().luckyCardTime;
}

void GameClocks::drawNames() {
    const auto names = TableLanguage::playerNameArr();
    _cashBroadNameArr.clear();
    // Repeats are drawn again, so the table must hold at least ten different names for this to
    // end.
    while (_cashBroadNameArr.size() < kNameCount) {
        const char* name = names[getRandomNumBetween(1, static_cast<int>(names.size())) - 1];
        if (!contains(_cashBroadNameArr, name)) _cashBroadNameArr.emplace_back(name);
    }
}

}  // namespace qm
