#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "data/TableConstant.h"
#include "data/Types.h"

namespace qm {

/// The hint, the target and the bomb, cheapest first.
inline constexpr std::array kAllTools{kType::kTools::kRandom, kType::kTools::kPoint, kType::kTools::kBomb};

/// One value for each tool.
template <class T>
struct PerTool {
    std::array<T, kAllTools.size()> values;

    T& operator[](kType::kTools tool) { return values[static_cast<std::size_t>(tool) - 1]; }
    const T& operator[](kType::kTools tool) const { return values[static_cast<std::size_t>(tool) - 1]; }
};

int toolPrice(kType::kTools tool);
/// Whether a level with that shown number has the tool's button.
bool isToolOfferedAt(kType::kTools tool, int levelNumber);

/// What a press of a tool leads to. A video pays coins, never the tool.
enum class ToolPayment { kFreeUse, kCoins, kVideo, kShop };

ToolPayment choosePayment(int freeUses, int coins, int price, bool videoReady);
constexpr bool isAffordable(ToolPayment payment) {
    return payment == ToolPayment::kFreeUse || payment == ToolPayment::kCoins;
}

/// The tools that the guide advertises, dearest first: those with free uses, else the visible ones that the coins buy,
/// else all the visible ones.
std::vector<kType::kTools> getToolType(const PerTool<int>& freeUses, int coins, const PerTool<bool>& visible);

/// The coin count to show a frame later: it rolls up to the balance, and drops at once.
int rollCoins(int shown, int balance);

struct HintDiscount {
    double _fHintDiscount = 1;
    std::int64_t _fHintDiscountFinishTime = 0;
};

/// That of the first window which holds `now`.
HintDiscount findHintDiscount(std::span<const TableConstant::TimeWindow> windows, std::int64_t now);

}  // namespace qm
