/*
 * Translates between finance kinds and their names by position in one array, whose order must
 * follow the enum's values from kCoin on.
 */
#include "data/Defs.h"

#include <iterator>

namespace qm {
namespace {

constexpr const char* kFinanceNames[] = {"coin", "UserMoney", "strength", "star", "Brilliance", "diamonds"};
constexpr int kFirstFinance = static_cast<int>(kType::kFinance::kCoin);

}  // namespace

const char* nameOf(kType::kFinance kind) {
    const int index = static_cast<int>(kind) - kFirstFinance;
    return index >= 0 && index < std::ssize(kFinanceNames) ? kFinanceNames[index] : "";
}

// The match is exact, case included: "UserMoney" is found, "usermoney" gives nothing.
std::optional<kType::kFinance> financeNamed(std::string_view name) {
    for (int index = 0; index < std::ssize(kFinanceNames); ++index) {
        if (name == kFinanceNames[index]) return static_cast<kType::kFinance>(kFirstFinance + index);
    }
    return std::nullopt;
}

}  // namespace qm
