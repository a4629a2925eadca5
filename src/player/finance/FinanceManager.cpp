/*
 * Keeps the player's balances and runs what follows from a change: saving, events, analytics,
 * dialogs and syncing. Gains, spends and direct sets all end in store(), which writes the balance
 * first, so the records made afterwards see the new value. A direct set skips those records and
 * the syncing. update() polls the host for a finished purchase and credits it through the same
 * path as any other gain.
 */
#include "player/finance/FinanceManager.h"

#include <cmath>
#include <span>

#include "base/Json.h"
#include "base/Log.h"
#include "host/Analytics.h"
#include "host/HelpFunc.h"
#include "host/Platform.h"
#include "player/finance/ShopData.h"
#include "player/save/SaveManager.h"
#include "player/save/SavedValues.h"
#include "player/user/UserManager.h"
#include "player/user/UserProperties.h"
#include "ui/AudioManager.h"
#include "ui/EventManager.h"
#include "ui/NoticeManager.h"
#include "ui/UIManager.h"

namespace qm {
namespace {

using enum kType::kFinance;

// Balances that analytics report, highest first.
constexpr int kCoinMilestones[] = {9000, 5000, 2000, 1500, 1000, 900, 700, 500};
constexpr int kMoneyMilestones[] = {50, 49, 48, 47, 46, 45, 40, 30, 20, 10, 5, 1};

// Compared with the balance after a gain, not with the gain itself.
constexpr double kMoneyForRatingPrompt = 5;

// What getIsInshop answers.
constexpr int kNoShop = -1;
// Purchases made here skip the home shop's event and the saved buying time in update().
constexpr int kBundleShop = 1;

/// Rounds the binary dust off, so that cents which add up to a sum are enough for it.
double settled(double balance) {
    // Nine decimals are kept: 0.1 + 0.2 is stored as 0.3, not as 0.30000000000000004.
    constexpr double kSteps = 1e9;
    return std::round(amountOf(balance) * kSteps) / kSteps;
}

// The search stops at the first mark reached, so the descending order is what makes it the
// highest. A coin balance of 1600 reports coin_over_1500, and one below 500 reports nothing. No
// mark is remembered: the next gain that ends in the same range reports it again.
void trackMilestone(std::string_view prefix, std::span<const int> milestones, double balance) {
    const auto reached = std::find_if(milestones.begin(), milestones.end(), [&](int mark) { return balance >= mark; });
    if (reached == milestones.end()) return;
    const std::string event = std::string(prefix) + std::to_string(*reached);
    trackAFB(event, event);
}

void recordCoinGain(double amount, double balance) {
    SaveManager& save = SaveManager::getInstance();
    save.addDayCoinCount(amount);
    trackMilestone("coin_over_", kCoinMilestones, balance);
    save.setcoin_sum(save.coin_sum + amount);
    trackTGAAdd("total_coin", amount);
}

void askForRating() {
    SaveManager& save = SaveManager::getInstance();
    // Either mark ends the asking, although recordMoneyGain() comes here on every gain that leaves
    // the balance at 5 or more.
    if (save.IsEvaluate != 0 || save.IsOpenEvaluate != 0) return;
    if (isIOSMobilePlatform()) {
        // Set before the host is called, so that the next gain does not ask again.
        save.setIsOpenEvaluate(1);
        host().gotoScore();
    } else {
        UIManager::getInstance().showDialogByName("EvaluateDialog");
    }
    trackAFB("cash_filterrating_show");
}

// Two totals are kept: cash_get_sum counts the gains, while cash_sum adds up their amounts.
void recordMoneyGain(double amount, double balance) {
    SaveManager& save = SaveManager::getInstance();
    save.setcash_get_sum(save.cash_get_sum + 1);
    save.setcash_sum(save.cash_sum + amount);
    trackTGAAdd("cash_over", amount);
    trackTGAAdd("cash_time");
    if (balance >= kMoneyForRatingPrompt) askForRating();
    save.addDayMoneyCount(amount);
    trackMilestone("cash_over_", kMoneyMilestones, balance);

    // Cash mode is tested first, so a gain outside it leaves the first-time mark for later.
    if (save.isCashMode() && save.getFirstGetMoney()) {
        save.setFirstGetMoney();
        UIManager::getInstance().showDialogByName("Withdrawal");
    }
}

// Only coins and energy leave a record; spending any other kind passes through without one.
void recordSpend(kType::kFinance kind, double amount) {
    SaveManager& save = SaveManager::getInstance();
    if (kind == kCoin) save.setcoin_consumesum(save.coin_consumesum + amount);
    if (kind != kStrength) return;
    save.addStrenthN(countOf(amount));
    trackTGA("energy_consume");
    trackTGAAdd("energy_consume_user", save.getStrenthN());
}

// Coins and energy take the full gain path with its sound, records and syncing, and an amount of
// zero ends early there. The signal comes last, so listeners find the whole package credited.
void creditPackage(FinanceManager& finance, const ShopPackage& package) {
    finance.addValueByFinanceType(kCoin, package.coin);
    finance.addValueByFinanceType(kStrength, package.energy);
    SaveManager& save = SaveManager::getInstance();
    save.addRandomTool(package.randomT);
    save.addPointTool(package.pointT);
    save.addBombTool(package.bombT);
    finance.bundleCredited.emit();
}

}  // namespace

double FinanceManager::getValueByFinanceType(kType::kFinance kind) const {
    // Looks up without inserting, so a kind that was never stored reads as 0.
    const auto balance = _tCurrency.find(kind);
    return balance == _tCurrency.end() ? 0 : balance->second;
}

void FinanceManager::announceBalances() {
    // Only the Android host is handed the totals; the signal goes out on every platform.
    if (isAndroidMobilePlatform()) {
        host().setTotalCoin(getValueByFinanceType(kCoin));
        host().setTotalMoney(getValueByFinanceType(kMoney));
    }
    balancesChanged.emit();
}

void FinanceManager::setValueByFinanceType(kType::kFinance kind, double value) {
    // NaN leaves the old balance in place and sends no event.
    if (!std::isnan(value)) store(kind, value);
}

double FinanceManager::addValueByFinanceType(kType::kFinance kind, double amount) {
    amount = amountOf(amount);
    // Nothing gained means no sound, record or sync.
    if (amount == 0) return getValueByFinanceType(kind);

    const double sum = getValueByFinanceType(kind) + amount;
    // Reset before store() sends its event, so listeners to that event already find the count at
    // 0.
    if (kind == kStrength && sum >= StrengthMaxCount) SaveManager::getInstance().setAddStrangthTimes(0);
    const double balance = store(kind, sum);
    AudioManager::getInstance().playEffect(strSoundCoin);

    // These may open dialogs, which is why the balance is stored beforehand.
    if (kind == kCoin) recordCoinGain(amount, balance);
    if (kind == kMoney) recordMoneyGain(amount, balance);
    if (kind == kCoin || kind == kMoney) announceBalances();
    reportUserProperties();
    synUserGameData();
    synUserRes();
    return balance;
}

// The amount is not compared with the balance here; whether it suffices is for the caller to
// check. Unlike a gain, a spend of zero still runs every step, and balances are announced for
// energy too.
double FinanceManager::subValueByFinanceType(kType::kFinance kind, double amount) {
    amount = amountOf(amount);
    const double balance = store(kind, getValueByFinanceType(kind) - amount);
    recordSpend(kind, amount);

    reportUserProperties();
    announceBalances();
    synUserGameData();
    synUserRes();
    return balance;
}

void FinanceManager::synUserRes(bool isinit) const {
    Table resources{{"gold", getValueByFinanceType(kCoin)},
                    {"money", getValueByFinanceType(kMoney)},
                    {"energy", getValueByFinanceType(kStrength)}};
    // The entry is left out, not sent as false, on ordinary syncs.
    if (isinit) resources.set("isinit", true);
    host().synUserRes(toJson(resources));
}

void FinanceManager::clearAds() {
    SaveManager& save = SaveManager::getInstance();
    // Read before the state is hidden below, because the signal is due only if ads were showing
    // until now.
    const bool wereShowing = save._strShowBannerAdState;
    // Also on a day without ads, or they would be back tomorrow.
    save.saveBannerAdStateHide();
    if (wereShowing) adsCleared.emit();
}

void FinanceManager::update(float) {
    const int shop = host().getIsInshop();
    if (shop == kNoShop || host().getPurchaseState() != ShopType::TYPE_BUY_SUC) return;

    // The store reports the product, so a second tap on another row cannot change what is credited.
    const std::string sku = host().getPurchaseSKU();
    // Leaves TYPE_BUY_SUC before anything is credited, so the next frame cannot credit the same
    // purchase again. An unknown product is finished this way too.
    host().setPurchaseState(ShopType::TYPE_DONE);
    const ShopPackage* package = findPackageBySku(sku);
    // Packages are looked up first, then plain coin products. A coin count of 0 or less means that
    // the product is unknown.
    if (package) {
        creditPackage(*this, *package);
    } else if (const int coins = getCoinBySku(sku); coins > 0) {
        addValueByFinanceType(kCoin, coins);
    } else {
        logWarning("the store reports the unknown product \"{}\"; nothing was credited", sku);
        return;
    }

    if (shop != kBundleShop) {
        trackAFB("home_shop_window_button_success");
        SaveManager::getInstance().saveMoneyBuyTime();
    }
    showGameErrorTip(package ? "Gold package purchased successfully" : "Gold coins purchased successfully");
    reportUserProperties();
}

double FinanceManager::store(kType::kFinance kind, double value) {
    const double balance = _tCurrency[kind] = settled(value);
    // Diamonds stay in memory only and are not written to the save.
    if (kind != kDiamonds) setStr(nameOf(kind), balance);
    // Sent after the map and the save are updated, so a listener that asks for the balance gets
    // the new one.
    EventManager::getInstance().dispatchEvent(kType::kEvent::kFinanceUpdate,
                                              Args{{"financeType", kind}, {"financeNum", balance}});
    return balance;
}

}  // namespace qm
