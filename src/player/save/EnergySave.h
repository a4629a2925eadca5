#pragma once

#include "player/save/SavedTypes.h"

namespace qm {

/// The energy earned while the game was away.
struct OfflineEnergy {
    bool show = false;
    int count = 0;
};

/// The clocks that give energy back. The energy itself is a balance of the FinanceManager.
class EnergySave {
public:
    int AddStrangthTime = 0;              ///< Seconds counted toward the next point.
    EpochSeconds addStrangthOffTime = 0;  ///< The offline stamp; 0 until it is first read or set in this run.
    int addStrangthOffCount = 0;          ///< Points ever granted for time away.
    int openLevelId = 0;                  ///< The level of the present language that is paid for already; 0: none.

    void setAddStrangthTimes(int seconds);
    /// Stamps the present moment. A `deferred` stamp, the one that the clock renews every few seconds, reaches the
    /// save only together with the seconds counted, when the copy of the user game data is written next: a run that is
    /// cut short then resumes from one moment, and the clock does not write to the disk every second.
    void saveAddStrangthOffTimes(bool deferred = false);
    EpochSeconds getAddStrangthOffTimes();
    /// Adds to the total.
    void setAddStrangthOffCount(int points);
    int getStrangthOffCount() const { return addStrangthOffCount; }
    bool isStrangthOffMax() const;
    /// What the time since the stamp is worth. It neither grants nor stamps.
    OfflineEnergy getIsStrangthOffTimes();

    void setOpenLevelId(int sectionID);

protected:
    void loadEnergy();
    bool hasDeferredStamp() const { return _bStampDeferred; }
    void saveDeferredStamp();

private:
    bool _bStampDeferred = false;
};

/// The points for an absence of `elapsed` seconds, when `counted` seconds had gone toward the next one.
int offlineEnergyFor(EpochSeconds elapsed, int counted, int energy);

}  // namespace qm
