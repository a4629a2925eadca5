/*
 * Keeps the state that depends on the calendar and decides, at load and while running, whether a
 * new day has begun. loadDays first reads the saved fields, then replaces the saved start time
 * with the present one, and last runs the checks that compare the old moments with today. Most day
 * checks treat a clock that was set back as no new day. The setters write the field and the save
 * together.
 */
#include "player/save/DaySave.h"

#include "base/Clock.h"
#include "base/Dates.h"
#include "data/Defs.h"
#include "data/TableConstant.h"
#include "player/save/SavedValues.h"

namespace qm {
namespace {

// The sign-in cycle is as long as its reward table, so a longer table lengthens the cycle.
constexpr int kSignInDays = static_cast<int>(SavelLoginData.size());

using TableConstant::CONST_FREE_HINT_DAILY_COUNT_MAX;

}  // namespace

void DaySave::setIsOpenEvaluate(int shown) { saveField(IsOpenEvaluate, "IsOpenEvaluate", shown); }

void DaySave::setIsEvaluate(int rated) { saveField(IsEvaluate, "IsEvaluate", rated); }

void DaySave::setShowSignedInTime() { saveField(showSignedInTime, "showSignedInTime", getTime().end); }

void DaySave::setSignedState(TrueFalse claimed) {
    saveField(signedIn, "signedIn", claimed);
    if (!claimed) return;
    // The remainder makes a full cycle start over: with seven days, 6 becomes 7 and 7 becomes 1.
    signedInCount = signedInCount % kSignInDays + 1;
    setStr("signedInCount", signedInCount % kSignInDays);
}

void DaySave::refreshFreeHintsCountAndDate() {
    const DateNumber today = localNow().dateNumber();
    // On the same day the count is left alone. With nothing saved the date is 0, so today is later
    // and the count starts at 0.
    if (today != _nFreeHintsDate) {
        saveField(_nFreeHintsCount, "freeHintCount", today > _nFreeHintsDate ? 0 : CONST_FREE_HINT_DAILY_COUNT_MAX);
    }
    // Stored after the comparison, which needs the old date.
    saveField(_nFreeHintsDate, "freeHintDate", today);
}

void DaySave::addFreeHintsCount() {
    // The count stops at the daily maximum, so further calls change nothing until a refresh resets
    // it.
    if (!isFreeHintsUseUp()) addToField(_nFreeHintsCount, "freeHintCount");
}

bool DaySave::isFreeHintsUseUp() const { return _nFreeHintsCount >= CONST_FREE_HINT_DAILY_COUNT_MAX; }

void DaySave::resetLuckyBoxTimes() {
    const EpochSeconds now = Clock::getInstance().now();
    // Does nothing while the clock has not passed the last lucky box, nor twice within one second.
    // The second test is what keeps frequent calls cheap.
    if (now <= _lastLuckyBoxTime || now == _nLastTime) return;
    const LocalTime today = toLocalTime(now);
    const LocalTime last = toLocalTime(_nLastTime);
    // One larger part is enough: from 31 January to 1 February the day shrinks, but the month
    // grows.
    if (today.year > last.year || today.month > last.month || today.day > last.day) {
        saveField(_luckyBoxTimes, "luckyboxTimes", 0);
    }
    // Kept in memory only; loadDays sets it from the saved start time.
    _nLastTime = now;
}

void DaySave::saveLuckyBoxTimes() { addToField(_luckyBoxTimes, "luckyboxTimes"); }

void DaySave::saveLastLuckyBoxTime() { saveField(_lastLuckyBoxTime, "lastLuckyBoxTime", Clock::getInstance().now()); }

void DaySave::saveDailyBonusDateAndNum(DateNumber date) {
    // changedCount only works out the raised number; the other overload stores it together with
    // the date.
    saveDailyBonusDateAndNum(date, changedCount(_nDailyBonusNum, 1));
}

void DaySave::saveDailyBonusDateAndNum(DateNumber date, int num) {
    saveField(_nDailyBonusDate, "dailyBonusDate", date);
    saveField(_nDailyBonusNum, "newDailyBonusNum", num);
}

// Asks whether the key exists, by way of a fallback text that a stored date cannot equal.
bool DaySave::isDailyBonusActived() const { return getStr("dailyBonusDate", "noActived") != "noActived"; }

void DaySave::loadDays() {
    showSignedInTime = getSavedTime("showSignedInTime");
    // A time of 0 means that none was saved, so the sign-in is held back until today has ended.
    if (showSignedInTime == 0) setShowSignedInTime();
    signedIn = getSavedFlag<TrueFalse>("signedIn");
    signedInCount = getSavedCount("signedInCount");
    // Brings a saved count outside the cycle back to its start.
    if (signedInCount >= kSignInDays) signedInCount = 0;

    deleteStr("dailyBonusNum");
    _nDailyBonusDate = getSavedCount("dailyBonusDate");
    _nDailyBonusNum = getSavedCount("newDailyBonusNum");
    _luckyBoxTimes = getSavedCount("luckyboxTimes");
    _lastLuckyBoxTime = getSavedTime("lastLuckyBoxTime");
    _nFreeHintsCount = getSavedCount("freeHintCount");
    _nFreeHintsDate = getSavedCount("freeHintDate");
    IsOpenEvaluate = getSavedCount("IsOpenEvaluate");
    IsEvaluate = getSavedCount("IsEvaluate");

    const EpochSeconds now = Clock::getInstance().now();
    // Must be read before startTime is overwritten below. At the first start the fallback is the
    // present moment, so no later day is noticed.
    _nLastTime = _nStartUpTime = getSavedTime("startTime", now);
    setStr("startTime", std::to_string(now));

    // These checks work on the fields read above and may write them again, such as IsOpenEvaluate,
    // so they have to stay after the reads.
    noteLaterDay();
    countLaunchDay();
    resetLuckyBoxTimes();
    refreshFreeHintsCountAndDate();
}

void DaySave::noteLaterDay() {
    _strSecondDayLogion = getSavedFlag<TrueFalse>("secondDayLogion");
    _strThirdDayLogion = getSavedFlag<TrueFalse>("thirdDayLogion");
    if (localNow().dateNumber() <= toLocalTime(_nStartUpTime).dateNumber()) return;

    // The third day is tested before the second is marked. In the reverse order the first later
    // day would set both.
    if (_strSecondDayLogion) saveField(_strThirdDayLogion, "thirdDayLogion", true);
    saveField(_strSecondDayLogion, "secondDayLogion", true);
    _oneDayFirstStart = true;
    setIsOpenEvaluate(0);
}

void DaySave::countLaunchDay() {
    _nAcrossDayLaunchCount = getSavedCount("acrossDayLaunchCount");
    _nLastLaunchData = getSavedCount("lastLaunchData");
    // Must be tested before today's date is stored below, after which the field is no longer 0.
    if (_nLastLaunchData == 0) _firstLanuchApp = true;

    const DateNumber today = localNow().dateNumber();
    // A second launch on one day, or one with the clock set back, is not counted.
    if (_nLastLaunchData >= today) return;
    addToField(_nAcrossDayLaunchCount, "acrossDayLaunchCount");
    saveField(_nLastLaunchData, "lastLaunchData", today);
}

}  // namespace qm
