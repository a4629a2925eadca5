#pragma once

#include <map>

#include "base/Service.h"
#include "base/Signal.h"
#include "data/Defs.h"

namespace qm {

struct WaitingForPaidInfo {
    int id = -1;
    double price = 0;
};

/// The player's balances, and the one place where they change. Each change is saved and announced with
/// kFinanceUpdate {financeType, financeNum}. A balance is never negative and never above kMaxCount.
class FinanceManager : public Service<FinanceManager> {
public:
    WaitingForPaidInfo _tWaitingForPaidInfo;  ///< What one of the older offers last put up for payment.

    Signal<> bundleCredited;  ///< A purchase has brought tools: their badges are out of date.
    Signal<> adsCleared;      ///< The room kept for the banner is free.
    /// Coins or money were gained, or something was spent: the account backend should hear the balances.
    Signal<> balancesChanged;

    double getValueByFinanceType(kType::kFinance kind) const;
    /// The balance as a whole number, which all but money are.
    int getCount(kType::kFinance kind) const { return static_cast<int>(getValueByFinanceType(kind)); }
    bool isEnoughForCost(kType::kFinance kind, double cost) const { return getValueByFinanceType(kind) >= cost; }

    /// Replaces a balance quietly: no sound, statistics or upload.
    void setValueByFinanceType(kType::kFinance kind, double value);
    /// A gain, with its sound, statistics and uploads; money may open the rating prompt and the cash-out screen. An
    /// amount of 0 or less does nothing. Returns the balance.
    double addValueByFinanceType(kType::kFinance kind, double amount);
    /// A spend, which stops at 0: ask isEnoughForCost first. Returns the balance.
    double subValueByFinanceType(kType::kFinance kind, double amount);

    /// Tells the host the coins, money and energy.
    void synUserRes(bool isinit = false) const;
    /// Switches advertising off for good.
    void clearAds();

    /// Credits a purchase that the store has completed. Call it every frame.
    void update(float dt);

private:
    /// Tells the host, and whoever listens, that the coins or the money changed.
    void announceBalances();
    double store(kType::kFinance kind, double value);

    std::map<kType::kFinance, double> _tCurrency;
};

}  // namespace qm
