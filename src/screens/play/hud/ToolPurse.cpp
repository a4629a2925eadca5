/*
 * Turns the player's free uses, coins and the presence of a loaded video into one payment for a
 * tool, and carries that payment out. Nothing is stored here: each call reads the current values,
 * so two calls may give different answers.
 */
#include "screens/play/hud/ToolPurse.h"

#include "flow/ads/AdPolicy.h"
#include "player/finance/FinanceManager.h"
#include "player/save/SaveManager.h"
#include "screens/play/Play.h"
#include "screens/play/hud/DesktopUILayer.h"

namespace qm {
namespace {

struct Stock {
    int (ToolSave::*count)() const;
    void (ToolSave::*take)(int);
};

// The place of a pair selects its tool, so the order must match the other PerTool tables.
constexpr PerTool<Stock> kStocks{{{{&ToolSave::getRandomTool, &ToolSave::subRandomTool},
                                   {&ToolSave::getPointTool, &ToolSave::subPointTool},
                                   {&ToolSave::getBombTool, &ToolSave::subBombTool}}}};

}  // namespace

int freeUsesOf(kType::kTools tool) { return (SaveManager::getInstance().*kStocks[tool].count)(); }

ToolPayment paymentFor(kType::kTools tool) {
    const int coins = FinanceManager::getInstance().getCount(kType::kFinance::kCoin);
    return choosePayment(freeUsesOf(tool), coins, toolPrice(tool), getIsLoadedVideo());
}

bool chargeTool(kType::kTools tool) {
    const ToolPayment payment = paymentFor(tool);
    // Past this check the payment is a free use or coins, so the else branch can take the price.
    if (!isAffordable(payment)) return false;
    if (payment == ToolPayment::kFreeUse) {
        (SaveManager::getInstance().*kStocks[tool].take)(1);
    } else {
        FinanceManager::getInstance().subValueByFinanceType(kType::kFinance::kCoin, toolPrice(tool));
    }
    if (DesktopUILayer* hud = currentHud()) hud->updateAllToolInfo();
    return true;
}

}  // namespace qm
