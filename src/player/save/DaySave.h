#pragma once

#include "player/save/SavedTypes.h"

namespace qm {

/// What follows the device's calendar: launches, the sign-in, and the things that are limited by the day.
class DaySave {
public:
    EpochSeconds _nStartUpTime = 0;  ///< When the load before the latest one ran.
    EpochSeconds _nLastTime = 0;     ///< When resetLuckyBoxTimes last looked at the calendar.
    TrueFalse _strSecondDayLogion;
    TrueFalse _strThirdDayLogion;
    int _nAcrossDayLaunchCount = 0;
    DateNumber _nLastLaunchData = 0;
    bool _oneDayFirstStart = false;  ///< This run began a new day.
    bool _firstLanuchApp = false;    ///< This run is the first ever.

    int IsOpenEvaluate = 0;  ///< 1: the rating prompt was shown today.
    int IsEvaluate = 0;      ///< 1: the player has rated the game.

    EpochSeconds showSignedInTime = 0;  ///< The sign-in shows only after this moment.
    TrueFalse signedIn;
    int signedInCount = 0;

    int _nFreeHintsCount = 0;
    DateNumber _nFreeHintsDate = 0;
    int _luckyBoxTimes = 0;
    EpochSeconds _lastLuckyBoxTime = 0;
    DateNumber _nDailyBonusDate = 0;
    int _nDailyBonusNum = 0;

    void setIsOpenEvaluate(int shown);
    void setIsEvaluate(int rated);

    /// The last second of today.
    void setShowSignedInTime();
    /// A claim counts one more day. The seventh saves 0, while the field stays 7 until the next load.
    void setSignedState(TrueFalse claimed);

    /// A new day gives the free hints back; a clock set back uses them up.
    void refreshFreeHintsCountAndDate();
    void addFreeHintsCount();
    bool isFreeHintsUseUp() const;

    /// Zeroes the count when the day has changed. Cheap enough for every frame.
    void resetLuckyBoxTimes();
    /// One more.
    void saveLuckyBoxTimes();
    void saveLastLuckyBoxTime();

    /// Counts one more claim.
    void saveDailyBonusDateAndNum(DateNumber date);
    void saveDailyBonusDateAndNum(DateNumber date, int num);
    /// Whether a claim was ever recorded.
    bool isDailyBonusActived() const;

protected:
    void loadDays();

private:
    void noteLaterDay();
    void countLaunchDay();
};

}  // namespace qm
