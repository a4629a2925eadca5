/*
 * Holds the HUD's arithmetic and choices as functions of their arguments and fixed tables, without
 * touching a node or a manager. The tables list their values in the order of kAllTools, which
 * PerTool's index relies on.
 */
#include "screens/play/hud/HudRules.h"

#include <algorithm>

#include "base/Dates.h"
#include "data/Defs.h"

namespace qm {
namespace {

constexpr PerTool<int> kPrices{{randomCostCoin, pointCostCoin, bombCostCoin}};
constexpr PerTool<int> kFirstLevels{{2, 6, 12}};
/// The counter covers this fraction of what is left in each frame.
constexpr int kRollDivisor = 6;

/// `stamp` is YYYYMMDDhhmm.
std::int64_t epochOf(std::int64_t stamp, int second) {
    // Cuts one field out of the digits: for 202403151230, dividing by 100 and keeping two digits
    // gives the hour, 12.
    const auto field = [stamp](std::int64_t unit, int range) { return static_cast<int>(stamp / unit % range); };
    return toEpoch(
        {field(100000000, 10000), field(1000000, 100), field(10000, 100), field(100, 100), field(1, 100), second});
}

}  // namespace

int toolPrice(kType::kTools tool) { return kPrices[tool]; }

bool isToolOfferedAt(kType::kTools tool, int levelNumber) { return levelNumber >= kFirstLevels[tool]; }

ToolPayment choosePayment(int freeUses, int coins, int price, bool videoReady) {
    if (freeUses > 0) return ToolPayment::kFreeUse;
    if (coins >= price) return ToolPayment::kCoins;
    return videoReady ? ToolPayment::kVideo : ToolPayment::kShop;
}

std::vector<kType::kTools> getToolType(const PerTool<int>& freeUses, int coins, const PerTool<bool>& visible) {
    const bool ownsAny = std::ranges::any_of(freeUses.values, [](int uses) { return uses > 0; });
    // The hint has the lowest price, so a balance below it buys no tool at all.
    const bool buysNone = coins < randomCostCoin;
    std::vector<kType::kTools> tools(kAllTools.rbegin(), kAllTools.rend());
    std::erase_if(tools, [&](kType::kTools tool) {
        if (ownsAny) return freeUses[tool] <= 0;
        return !visible[tool] || (!buysNone && coins < toolPrice(tool));
    });
    return tools;
}

int rollCoins(int shown, int balance) {
    // Divides the gap by six, rounded up, so the count neither stalls nor overshoots: from 0
    // toward 13 it goes to 3, and a gap of 1 closes in one step.
    return balance <= shown ? balance : shown + (balance - shown - 1) / kRollDivisor + 1;
}

HintDiscount findHintDiscount(std::span<const TableConstant::TimeWindow> windows, std::int64_t now) {
    for (const auto& window : windows) {
        // Second 59 keeps the window open through its whole last minute.
        const std::int64_t finish = epochOf(window.finish, 59);
        if (epochOf(window.start, 0) <= now && now <= finish) return {window.discount, finish};
    }
    return {};
}

}  // namespace qm
