/*
 * Refills the whole save in one fixed sequence: language, stored fields, balances, then the cached
 * user game data. Repairs that depend on the finished fields follow, and listeners hear of it
 * last. Balances also go to the FinanceManager.
 */
#include "player/save/SaveManager.h"

#include "player/finance/FinanceManager.h"
#include "player/save/SavedValues.h"

namespace qm {
namespace {

constexpr int kStartingEnergy = 10;

double loadBalance(kType::kFinance kind, double fallback = 0) {
    const double balance = getSavedAmount(nameOf(kind), fallback);
    FinanceManager::getInstance().setValueByFinanceType(kind, balance);
    return balance;
}

}  // namespace

void SaveManager::loadSavings() {
    // Brings the cache up to date before the fields change, because loadUserGameDataFromCache()
    // reads it further down.
    saveUserGameDataCache();
    _bLoaded = false;

    // Comes before the loads whose keys end in the language flag.
    initLanguageInfo();
    loadSwitches();
    loadCounters();
    loadAccount();
    loadEnergy();
    loadProgress();
    loadFeatures();
    loadSpecialLevels();
    loadChallenge();
    loadDays();
    loadOffers(_nStartUpTime);
    loadBalances();
    loadUserGameDataFromCache();

    // These go by the progress and the tools, which are final only now.
    repairProgress();
    loadTheme();
    refundThemesOnce();

    _bLoaded = true;
    saveUserGameDataCache();
    loaded.emit();
}

void SaveManager::loadBalances() {
    using enum kType::kFinance;
    _nUserMoney = loadBalance(kMoney);
    brillianceCount = loadBalance(kBrilliance);
    strengthCount = loadBalance(kStrength, kStartingEnergy);
    loadBalance(kCoin, _initCoinNum);
    loadBalance(kStar);
}

}  // namespace qm
