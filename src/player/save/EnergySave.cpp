/*
 * Works out how much energy an absence is worth and keeps the stamp and counters needed for that.
 * The stamp marks the last moment accounted for; getIsStrangthOffTimes compares it with the clock
 * and hands the difference to offlineEnergyFor. A deferred stamp stays in memory until
 * saveDeferredStamp writes it.
 */
#include "player/save/EnergySave.h"

#include <algorithm>
#include <utility>

#include "base/Clock.h"
#include "player/finance/FinanceManager.h"
#include "player/save/SavedValues.h"

namespace qm {
namespace {

int getEnergy() { return FinanceManager::getInstance().getCount(kType::kFinance::kStrength); }

}  // namespace

// Suppose the first point takes 100 seconds, later ones 60, and 70 were counted. After 150 seconds
// away, 30 complete the first point, and the other 120 give (120 - 1) / 60 + 1 = 2, so 3 in all
// before the limits.
int offlineEnergyFor(EpochSeconds elapsed, int counted, int energy) {
    if (elapsed <= 0 || energy >= StrengthMaxCount) return 0;
    std::int64_t points = 0;
    if (const int missing = std::max(AddStrengthTime - counted, 0); elapsed >= missing) {
        elapsed -= missing;
        points = 1;
    }
    // Once one further period has passed, a part of another counts as a whole.
    if (elapsed >= addStrengthOffDelayTime) points += (elapsed - 1) / addStrengthOffDelayTime + 1;
    // The last limit keeps the balance from passing StrengthMaxCount. The sum stays in 64 bits
    // until it is limited, so a huge absence cannot overflow the int.
    return static_cast<int>(std::min<std::int64_t>({points, offStrengthMaxCount, StrengthMaxCount - energy}));
}

void EnergySave::setAddStrangthTimes(int seconds) { saveField(AddStrangthTime, "AddStrangthTime", seconds); }

void EnergySave::saveAddStrangthOffTimes(bool deferred) {
    addStrangthOffTime = Clock::getInstance().now();
    // An immediate stamp also cancels a pending deferred one.
    _bStampDeferred = deferred;
    if (!deferred) saveField(addStrangthOffTime, "addStrangthOffTime", addStrangthOffTime);
}

void EnergySave::saveDeferredStamp() {
    // The exchange clears the mark, so one deferred stamp is written once.
    if (std::exchange(_bStampDeferred, false)) saveField(addStrangthOffTime, "addStrangthOffTime", addStrangthOffTime);
}

EpochSeconds EnergySave::getAddStrangthOffTimes() {
    if (addStrangthOffTime == 0) addStrangthOffTime = getSavedTime("addStrangthOffTime");
    return addStrangthOffTime;
}

void EnergySave::setAddStrangthOffCount(int points) { addToField(addStrangthOffCount, "addStrangthOffCount", points); }

bool EnergySave::isStrangthOffMax() const { return getEnergy() >= StrengthMaxCount; }

OfflineEnergy EnergySave::getIsStrangthOffTimes() {
    const EpochSeconds stamp = getAddStrangthOffTimes();
    // Without a stamp the whole time since the epoch would count as absence.
    if (stamp == 0) return {};
    const int count = offlineEnergyFor(Clock::getInstance().now() - stamp, AddStrangthTime, getEnergy());
    return {count > 0, count};
}

void EnergySave::setOpenLevelId(int sectionID) { saveField(openLevelId, perLanguage("openLevelId"), sectionID); }

void EnergySave::loadEnergy() {
    openLevelId = getSavedCount(perLanguage("openLevelId"));
    AddStrangthTime = getSavedCount("AddStrangthTime");
    addStrangthOffCount = getSavedCount("addStrangthOffCount");
}

}  // namespace qm
