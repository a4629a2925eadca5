/*
 * Draws a level's prize in two steps: the balance picks a bracket, and a number from 0 to 100
 * picks one of its chances, which names a range; a second draw takes the amount from that range.
 * Both public functions share these steps and differ in their built-in table, in what they pay
 * once the balance is above the day's cap, and in that the cash box can pay coins. A gap in a
 * table gives a zero prize instead of an error.
 */
#include "flow/cash/StageRewards.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/Random.h"

namespace qm {
namespace {

constexpr int kCentsPerDollar = 100;
constexpr int kHighestDraw = 100;
/// The cash box's ranges above this one count coins.
constexpr int kLastMoneyRange = 4;

struct Range {
    double min = 0;
    double max = 0;
};

/// Taken by a draw up to `gl` that no earlier chance took.
struct Chance {
    double gl = 0;
    int index = 0;
};

/// Applies from `Money.min` up to, but not including, `Money.max`.
struct Bracket {
    Range Money;
    std::vector<Chance> Probability;
};

// `Chance::index` is a key into Rewards, which may lack it; drawRange checks this before a caller
// uses at().
struct RewardTable {
    std::map<int, Range> Rewards;
    std::vector<Bracket> data;
};

// `gl` is cumulative: at a balance of 12, draws 0 to 50 give range 1 and 51 to 100 give range 2.
// No bracket covers 50 or more, so such a balance draws nothing.
RewardTable chapterEndTable() {
    return {{{1, {3, 5}},
             {2, {2, 4}},
             {3, {1, 3}},
             {4, {0.5, 1.5}},
             {5, {0.4, 0.8}},
             {6, {0.2, 0.6}},
             {7, {0.1, 0.3}},
             {8, {0.05, 0.15}},
             {9, {0.01, 0.03}}},
            {{{0, 10}, {{100, 1}}},
             {{10, 20}, {{50, 1}, {100, 2}}},
             {{20, 25}, {{50, 3}, {100, 4}}},
             {{25, 30}, {{10, 3}, {50, 4}, {100, 5}}},
             {{30, 40}, {{10, 4}, {40, 5}, {100, 5}}},
             {{40, 45}, {{20, 6}, {70, 7}, {100, 8}}},
             {{45, 47}, {{40, 7}, {70, 8}, {100, 9}}},
             {{47, 50}, {{100, 9}}}}};
}

// At a balance of 12 a draw of 95 passes over 50 and 90 and takes range 6, which is 120 to 150
// coins.
RewardTable cashBoxTable() {
    return {{{1, {0.4, 0.6}}, {2, {0.3, 0.4}}, {3, {0.2, 0.3}}, {4, {0.1, 0.2}}, {5, {100, 120}}, {6, {120, 150}}},
            {{{0, 10}, {{100, 1}}},
             {{10, 20}, {{50, 2}, {90, 3}, {100, 6}}},
             {{20, 30}, {{40, 2}, {80, 4}, {90, 5}, {100, 6}}},
             {{30, 40}, {{30, 3}, {70, 4}, {90, 5}, {100, 6}}},
             {{40, 45}, {{30, 4}, {70, 5}, {100, 6}}},
             {{45, 9999}, {{50, 5}, {100, 6}}}}};
}

Range readRange(const Value& pair) { return {pair[1].asNumber(), pair[2].asNumber()}; }

// Needs both members, but not that they hold anything: an empty `data` gives a table without
// brackets, which pays zero and does not bring back the built-in one.
std::optional<RewardTable> readTable(const Value& config) {
    if (!config["Rewards"].isTable() || !config["data"].isTable()) return std::nullopt;
    RewardTable table;
    for (const auto& [name, source] : config["data"].asTable()) {
        Bracket& bracket = table.data.emplace_back(Bracket{readRange(source["Money"]), {}});
        for (int number = 1;; ++number) {
            const Value& chance = source["Probability"]["pro" + std::to_string(number)];
            // Chances are numbered from pro1 without gaps; given pro1 and pro3, only pro1 is read.
            if (!chance.isTable()) break;
            const int index = chance["index"].asInt();
            // A missing `gl` becomes -1, below the lowest draw, so that chance is not taken.
            bracket.Probability.push_back({chance["gl"].asNumber(-1), index});
            const Value& range = config["Rewards"]["Reward" + std::to_string(index)];
            if (range.isTable()) table.Rewards[index] = readRange(range);
        }
    }
    return table;
}

/// The number of one of the table's ranges; nothing where the table has a gap.
std::optional<int> drawRange(const RewardTable& table, double balance) {
    const auto bracket = std::ranges::find_if(
        table.data, [&](const Bracket& each) { return each.Money.min <= balance && balance < each.Money.max; });
    if (bracket == table.data.end()) return std::nullopt;
    const int draw = getRandomNumBetween(0, kHighestDraw);
    const auto chance = std::ranges::find_if(bracket->Probability, [&](Chance each) { return each.gl >= draw; });
    if (chance == bracket->Probability.end() || !table.Rewards.contains(chance->index)) return std::nullopt;
    return chance->index;
}

/// Whole units; the bounds may be any numbers that a server sent.
int drawWhole(Range range, int unitsPerOne) {
    const auto whole = [&](double bound) {
        // Clamped before the cast, because converting a double outside int's range is undefined;
        // 1e9 still fits. At 100 units, 0.05 becomes 5.
        return static_cast<int>(std::clamp(std::round(bound * unitsPerOne), 0., 1e9));
    };
    return getRandomNumBetween(whole(range.min), whole(range.max));
}

double drawMoney(Range range) { return drawWhole(range, kCentsPerDollar) / static_cast<double>(kCentsPerDollar); }

CashBoxPrize drawCoins(Range range) { return {static_cast<double>(drawWhole(range, 1)), true}; }

}  // namespace

double drawStageReward(double balance, double dayCap, const Value& config) {
    constexpr double kOverCapReward = 0.01;
    // A balance equal to the cap still draws from the table.
    if (balance > dayCap) return kOverCapReward;
    const RewardTable table = readTable(config).value_or(chapterEndTable());
    const std::optional<int> range = drawRange(table, balance);
    return range ? drawMoney(table.Rewards.at(*range)) : 0;
}

CashBoxPrize drawStageCashReward(double balance, double dayCap, const Value& config) {
    constexpr Range kOverCapCoins{120, 150};
    if (balance > dayCap) return drawCoins(kOverCapCoins);
    const RewardTable table = readTable(config).value_or(cashBoxTable());
    const std::optional<int> range = drawRange(table, balance);
    if (!range) return {};
    const Range amounts = table.Rewards.at(*range);
    // The range's number decides the kind in the host's table too: its Reward5 counts coins.
    return *range > kLastMoneyRange ? drawCoins(amounts) : CashBoxPrize{drawMoney(amounts)};
}

}  // namespace qm
