/*
 * Draws chapter rewards and cash box prizes many times and checks the range and share of the
 * results, first with the built-in table and then with a remote one. The balance and the cap
 * decide how much is paid, and an empty config selects the built-in table.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <set>

#include "base/Random.h"
#include "flow/cash/StageRewards.h"

namespace qm {
namespace {

constexpr double kHighCap = 1000;
constexpr int kDraws = 3000;

struct StageRewards : testing::Test {
    // A new fixture is made for each test, so each starts from the same seed.
    Random random{7};
};

/// One bracket from 0 to 10 dollars with one chance, and a range 5 of exactly 7.
Value configWith(int threshold, int index) {
    const Table chances{{"pro1", Table{{"gl", threshold}, {"index", index}}}};
    return Table{{"Rewards", Table{{"Reward5", Table::list({7, 7})}}},
                 {"data", Table{{"data1", Table{{"Money", Table::list({0, 10})}, {"Probability", chances}}}}}};
}

TEST_F(StageRewards, TheChapterRewardShrinksAsTheBalanceGrows) {
    const struct {
        double balance, cap;
        int lowestCents, highestCents;
    } cases[] = {{9.99, kHighCap, 300, 500}, {10, kHighCap, 200, 500}, {30, kHighCap, 40, 150}, {47, 47, 1, 3},
                 {50, kHighCap, 0, 0},       {5.01, 5, 1, 1}};
    for (const auto& each : cases) {
        std::set<long> cents;
        // Both ends of a range must turn up exactly, so this test draws 12000 times. The widest
        // range, 200 to 500, has 301 different cents.
        for (int draw = 0; draw < kDraws * 4; ++draw)
            cents.insert(std::lround(drawStageReward(each.balance, each.cap, {}) * 100));
        EXPECT_EQ(*cents.begin(), each.lowestCents) << each.balance;
        EXPECT_EQ(*cents.rbegin(), each.highestCents) << each.balance;
    }
}

TEST_F(StageRewards, TheCashBoxTurnsToCoins) {
    const auto shareOfCoins = [](double balance, double cap) {
        double coins = 0;
        for (int draw = 0; draw < kDraws; ++draw) {
            const CashBoxPrize prize = drawStageCashReward(balance, cap, {});
            EXPECT_GE(prize.amount, prize.isCoins ? 100 : 0.1);
            EXPECT_LE(prize.amount, prize.isCoins ? 150 : 0.6);
            coins += prize.isCoins;
        }
        return coins / kDraws;
    };
    EXPECT_EQ(shareOfCoins(0, kHighCap), 0);
    // The expected share is about 0.099, or 297 of 3000 draws, and the tolerance allows 60 draws
    // either way.
    EXPECT_NEAR(shareOfCoins(10, kHighCap), 10. / 101, 0.02);
    EXPECT_EQ(shareOfCoins(45, kHighCap), 1);
    EXPECT_EQ(shareOfCoins(1, 0.5), 1);
}

TEST_F(StageRewards, ARemoteTableReplacesTheBuiltInOneAndItsGapsPayNothing) {
    EXPECT_EQ(drawStageReward(0, kHighCap, configWith(100, 5)), 7);
    EXPECT_TRUE(drawStageCashReward(0, kHighCap, configWith(100, 5)).isCoins);
    // The bracket's upper end is exclusive: a balance of 10 is already outside 0 to 10.
    EXPECT_EQ(drawStageReward(10, kHighCap, configWith(100, 5)), 0);
    EXPECT_EQ(drawStageReward(0, kHighCap, configWith(-1, 5)), 0);
    EXPECT_EQ(drawStageCashReward(0, kHighCap, configWith(100, 6)).amount, 0);
    // A table without data does not count as a replacement, so the built-in range from 3 dollars
    // applies.
    EXPECT_GE(drawStageReward(0, kHighCap, Table{{"Rewards", Table{}}}), 3);
}

}  // namespace
}  // namespace qm
