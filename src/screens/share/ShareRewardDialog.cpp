#include "screens/share/ShareRewardDialog.h"

#include <fmt/format.h>

#include "flow/cash/AnalyticsValues.h"
#include "flow/cash/InviteMoney.h"
#include "host/Analytics.h"
#include "player/finance/FinanceManager.h"
#include "player/net/AccountClient.h"

namespace qm {

void ShareRewardDialog::initView(const Args& args) {
    const int rewardCount = args["rewardCount"].asInt();
    trackAFB("share_success_dollar");
    trackAFB("share_friend_" + std::to_string(rewardCount));
    csb().Text_Money->setString("$" + numberText(args["rewardMoney"].asNumber()));
    csb().Text_Des->setString(fmt::format("Your friend complete extra missions you can receive remaining ${} rewards",
                                          numberText(getShareMoneyReward(2) * rewardCount)));
}

void ShareRewardDialog::initContrl(const Args& args) {
    for (Button* button : {csb().Button_Get, csb().Button_Close}) button->onClick([this] { closeSelf(); });
    if (args["data"].asTable().empty()) return;

    // Friends whose report fails stay unpaid on the backend and come up again, so they must not be credited now.
    AccountClient::getInstance().putRewardCompleteV2(
        args["data"].asTable(), [money = args["rewardMoney"].asNumber()](bool accepted) {
            if (!accepted) return;
            FinanceManager::getInstance().addValueByFinanceType(kType::kFinance::kMoney, money);
            trackTGA("dollar_get", getMoneyConfig(kGainMoneyType::share_friend));
        });
}

}  // namespace qm
