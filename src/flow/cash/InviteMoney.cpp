/*
 * Prices invitations by balance and announces the paid ones in a dialog. The balance, plus what
 * the same pass has granted, picks a tier, the part picks a range in it, and the clock seeds the
 * draw; inviteMoney does this from its arguments alone, while getShareMoneyReward gathers them
 * from the host and the managers. The reward check hands that pricing to the ledger as a callback,
 * and sharing only passes text to the host.
 */
#include "flow/cash/InviteMoney.h"

#include <algorithm>
#include <cmath>

#include "base/Clock.h"
#include "base/Json.h"
#include "base/Random.h"
#include "base/Strings.h"
#include "data/Language.h"
#include "data/Settings.h"
#include "host/HelpFunc.h"
#include "player/finance/FinanceManager.h"
#include "player/money/MoneyLedger.h"
#include "player/save/SaveManager.h"
#include "player/user/UserManager.h"
#include "ui/UIManager.h"

namespace qm {

namespace {

constexpr std::array kTierThresholds{15, 25, 40, 45, 48, 50};
constexpr std::array kDefaultTiers{"1~2,2", "0.8~1.2,1.5", "0.5~1,1", "0.2~0.5,0.5", "0.1~0.2,0.2", "0.1~0.2,0.2"};

std::string tierFor(const InviteTerms& terms, double balance) {
    Table tiers = parseJson(terms.taskConfig).value_or(Value()).asTable();
    if (tiers.length() == 0) tiers = Table::listOf(kDefaultTiers);
    for (int row = 1; const int threshold : kTierThresholds) {
        // At ratio 1 a balance of 20 fails 20 < 15 and passes 20 < 25, so the second tier applies.
        // A balance past the last threshold, or past the rows of a short list, takes the last
        // tier.
        if (row <= tiers.length() && balance < threshold * terms.ratio) return tiers[row].asText();
        ++row;
    }
    return tiers[tiers.length()].asText();
}

// The time's fastest digits go first, so that neighbouring seconds give distant seeds.
std::uint64_t seedAt(std::int64_t now) {
    // 1700000001 becomes 1000000 and 1700000002 becomes 2000000.
    const std::string digits = std::to_string(now);
    return parseNumber(std::string(digits.rbegin(), digits.rend()).substr(0, 7)).asInt64();
}

// Whole cents above `low`. A range narrower than a cent gives `low`.
double drawAbove(double low, double high, std::int64_t now) {
    // "1~2" has 100 steps, so the draw starts at 1.01; `low` itself is not among the amounts.
    const int steps = Value(std::floor((high - low) * 100)).asInt();
    return low + RandomSource(seedAt(now)).between(1, steps) * 0.01;
}

}  // namespace

double inviteMoney(const InviteTerms& terms, int part, double balance) {
    const auto parts = split(tierFor(terms, balance), ",");
    if (part < 1 || part > std::ssize(parts)) return 0;
    const auto ends = split(parts[part - 1], "~");
    const double first = parseNumber(ends.front()).asNumber(-1);
    // A part without '~' serves as both ends, and -1 marks text that is no number.
    const double last = parseNumber(ends.back()).asNumber(-1);
    if (first < 0 || last < 0) return 0;
    // Scaled only here, since the tiers are written for ratio 1. At ratio 2 a balance of 20 is
    // below 15 * 2, so it draws from the first tier and the amount is doubled.
    return drawAbove(std::min(first, last), std::max(first, last), terms.now) * terms.ratio;
}

double getShareMoneyReward(int part, double granted) {
    const InviteTerms terms{host().getTaskConfig(), UserManager::getInstance().getUserTable().ratio,
                            Clock::getInstance().now()};
    const double balance = FinanceManager::getInstance().getValueByFinanceType(kType::kFinance::kMoney);
    return inviteMoney(terms, part, balance + granted);
}

void checkShowRewardDialog(const Value& invitations) {
    const InvitePayment payment = MoneyLedger::getInstance().invitations().friendPayment(
        invitations, [](double granted) { return getShareMoneyReward(kNewFriendPart, granted); });
    if (payment.data.empty()) return;
    SaveManager::getInstance().saveAddShareSuc();
    UIManager::getInstance().showDialogByName(
        "ShareRewardDialog", kZorder::kNormalDialog,
        Args{{"rewardMoney", payment.rewardMoney}, {"data", payment.data}, {"rewardCount", payment.data.size()}});
}

void sendShareAction() {
    if (isAndroidMobilePlatform()) {
        const bool cashMode = SaveManager::getInstance().isCashMode();
        // Android takes the link as an argument of its own, empty in cash mode; on iOS it is part
        // of the message.
        host().shareFacebook(lang("SHARE_CONTENT"), cashMode ? "" : settings().strShareFbAndroid);
    } else if (isIOSMobilePlatform()) {
        host().shareFacebook(lang("SHARE_CONTENT") + settings().strShareFbIos, "");
    }
}

}  // namespace qm
