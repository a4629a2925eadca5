#include "screens/share/ShareRewardDialog.h"

#include <fmt/format.h>

#include "data/Types.h"
#include "flow/cash/InviteMoney.h"
#include "host/Analytics.h"
#include "player/money/MoneyLedger.h"
#include "ui/EventManager.h"

namespace qm {

void ShareRewardDialog::initView(const Args& args) {
    const int rewardCount = args["rewardCount"].asInt();
    trackAFB("share_success_dollar");
    trackAFB("share_friend_" + std::to_string(rewardCount));
    csb().Text_Money->setString("$" + numberText(args["rewardMoney"].asNumber()));
    csb().Text_Des->setString(fmt::format("Your friend complete extra missions you can receive remaining ${} rewards",
                                          numberText(getShareMoneyReward(kExtraMissionPart) * rewardCount)));
}

void ShareRewardDialog::initContrl(const Args& args) {
    for (Button* button : {csb().Button_Get, csb().Button_Close}) button->onClick([this] { closeSelf(); });
    if (args["data"].asTable().empty()) return;

    // The book credits the money once the backend has taken the report, or once a later list shows it taken. A row
    // reported already is not sent again: its refusal could not be told from a payment whose answer failed.
    MoneyLedger::getInstance().invitations().putRewardCompleteV2(
        args["data"].asTable(), [](bool accepted, const HttpReply& reply) {
            if (!accepted) return;
            EventManager::getInstance().dispatchEvent(kType::kEvent::kShareRewardComplete, Table{{"data", reply.body}});
        });
}

}  // namespace qm
