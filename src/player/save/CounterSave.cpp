/*
 * Holds running counters in memory and mirrors them in the save, each under its own key. A setter
 * writes the field and its saved value in one call, and loadCounters fills the fields back from
 * the same keys, so a key has to be spelled alike in both places. The strenthNum total is the
 * exception: it has no field and is read and changed directly in the save.
 */
#include "player/save/CounterSave.h"

#include <algorithm>

#include "player/save/SavedValues.h"

namespace qm {
namespace {

// The ceiling is applied when the value is set and again when it is loaded.
constexpr int kMaxLevelBrilliance = 6;

}  // namespace

void CounterSave::setIsWellDone(int num) { saveField(isWellDone, "isWellDone", num); }

void CounterSave::setIsAmazing(int num) { saveField(isAmazing, "isAmazing", num); }

void CounterSave::setIsExcellent(int num) { saveField(isExcellent, "isExcellent", num); }

// Only the upper end is bounded: 8 is stored as 6, while 4 stays 4.
void CounterSave::setLevelBrilliance(int num) {
    saveField(levelBrilliance, "levelBrilliance", std::min(num, kMaxLevelBrilliance));
}

// Goes through the setters so that the saved values drop to 0 together with the fields; a later
// load would otherwise bring the old praise back.
void CounterSave::clearBrilliance() {
    setIsWellDone(0);
    setIsAmazing(0);
    setIsExcellent(0);
    setLevelBrilliance(0);
}

// Adds to the stored count, where the setters around it replace theirs.
void CounterSave::addWinShowTipCount(int num) { addToField(winShowTipCount, "winShowTipCount", num); }

// This and the sum setters below take the new total, not an increase, so the caller does the
// adding. Whole numbers pass through countOf and amounts through amountOf before they are stored.
void CounterSave::setcash_get_sum(int count) { saveField(cash_get_sum, "cash_get_sum", countOf(count)); }

void CounterSave::setcash_sum(double count) { saveField(cash_sum, "cash_sum", amountOf(count)); }

void CounterSave::setcoin_consumesum(double count) { saveField(coin_consumesum, "coin_consumesum", amountOf(count)); }

void CounterSave::setcoin_sum(double count) { saveField(coin_sum, "coin_sum", amountOf(count)); }

void CounterSave::setdrone_reward_sum(int count) { saveField(drone_reward_sum, "drone_reward_sum", countOf(count)); }

void CounterSave::setdrone_sum(int count) { saveField(drone_sum, "drone_sum", countOf(count)); }

void CounterSave::setdrone_click_sum(int count) { saveField(drone_click_sum, "drone_click_sum", countOf(count)); }

void CounterSave::saveSectionsTryNum(int num) { saveField(_nSectionsTryNum, "sectionsTryNum", countOf(num)); }

// Reuses the plain setter, so the conversion and the key stay in one place.
void CounterSave::saveSectionsTryNumAdd() { saveSectionsTryNum(_nSectionsTryNum + 1); }

void CounterSave::saveWordsTryNum(int num) { saveField(_nWordsTryNum, "wordsTryNum", countOf(num)); }

void CounterSave::saveWordsTryNumAdd() { saveWordsTryNum(_nWordsTryNum + 1); }

void CounterSave::addStrenthN(int n) { changeSavedCount("strenthNum", n); }

// The number is widened to 64 bits before the minus sign, because negating the smallest int would
// overflow in 32 bits.
void CounterSave::subStrenthN(int n) { changeSavedCount("strenthNum", -std::int64_t{n}); }

int CounterSave::getStrenthN() const { return getSavedCount("strenthNum"); }

// Overwrites the fields with what the save holds, so a value changed only in memory is lost here.
void CounterSave::loadCounters() {
    isWellDone = getSavedCount("isWellDone");
    isAmazing = getSavedCount("isAmazing");
    isExcellent = getSavedCount("isExcellent");
    // The limit is repeated because the saved number does not pass through the setter: a stored 9
    // is loaded as 6.
    levelBrilliance = std::min(getSavedCount("levelBrilliance"), kMaxLevelBrilliance);
    winShowTipCount = getSavedCount("winShowTipCount");
    cash_get_sum = getSavedCount("cash_get_sum");
    cash_sum = getSavedAmount("cash_sum");
    coin_consumesum = getSavedAmount("coin_consumesum");
    coin_sum = getSavedAmount("coin_sum");
    drone_reward_sum = getSavedCount("drone_reward_sum");
    drone_sum = getSavedCount("drone_sum");
    drone_click_sum = getSavedCount("drone_click_sum");
    _nSectionsTryNum = getSavedCount("sectionsTryNum");
    _nWordsTryNum = getSavedCount("wordsTryNum");
}

}  // namespace qm
