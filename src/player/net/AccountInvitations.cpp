// AccountClient: invitations, the leaderboard and their pictures.

#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "engine/io/FileUtils.h"
#include "player/finance/FinanceManager.h"
#include "player/money/MoneyReply.h"
#include "player/net/AccountClient.h"
#include "player/net/AccountRequests.h"
#include "player/save/SaveManager.h"
#include "player/save/SavedValues.h"
#include "ui/EventManager.h"

namespace qm {
namespace {

/// {progress, max} of the newest progress report that the backend has not taken.
constexpr char kUnsentProgressKey[] = "shareTaskProgressUnsent";

void handOver(const AccountClient::Receiver& callback, const Value& result) {
    if (callback && result.isTable()) callback(result);
}

void credit(double money) { FinanceManager::getInstance().addValueByFinanceType(kType::kFinance::kMoney, money); }

bool isPlainFileName(std::string_view name) {
    const auto isUnsafe = [](unsigned char c) { return c == '/' || c == '\\' || c < ' '; };
    return !name.empty() && name.find("..") == name.npos && std::ranges::none_of(name, isUnsafe);
}

}  // namespace

void AccountClient::sendShareUserFlag(const std::string& inviteCode) {
    send(accountRequest("POST", "/qv/invitee/reward/test", toJson(Table{{"invite_code", inviteCode}})),
         [](const HttpReply& reply) {
             if (reply.ok()) SaveManager::getInstance().setShareUser();
         });
}

void AccountClient::sendShareTaskProgress(const Table& progress) {
    saveTable(kUnsentProgressKey, progress);
    sendUnsentProgress();
}

// The inviter's extra claim opens only once the backend has the last report, so a lost one is sent again: the newest,
// one at a time, since the backend keeps the greatest progress it has heard.
void AccountClient::sendUnsentProgress() {
    const Value unsent = getSavedTable(kUnsentProgressKey);
    if (_bSendingProgress || !unsent.isTable()) return;
    _bSendingProgress = true;
    send(accountRequest("POST", "/qv/inviter/reward2/extra/test", toJson(unsent)),
         [this, unsent](const HttpReply& reply) {
             _bSendingProgress = false;
             const bool isNewest = getSavedTable(kUnsentProgressKey) == unsent;
             if (!isNewest) return sendUnsentProgress();
             if (moneyReplyOf(reply) == MoneyReply::kAccepted) deleteStr(kUnsentProgressKey);
         });
}

void AccountClient::shareData(Receiver callback) {
    send(accountRequest("POST", "/qv/inviter/reward2/test"),
         [this, callback, stamp = _tInviteRewards.stampList()](const HttpReply& reply) {
             if (!reply.ok()) return;
             const Value list = reply.json();
             // Before the callback, whose payment check must not pay again what the list has just settled.
             credit(_tInviteRewards.settleByList(list, stamp));
             handOver(callback, list);
         });
}

void AccountClient::getShareRankList(Receiver callback) {
    send(accountRequest("POST", "/qv/totalmoney/rank/list/test"), [callback](const HttpReply& reply) {
        if (reply.ok()) handOver(callback, reply.json()["data"]);
    });
}

void AccountClient::putRewardExtraV2(Receiver callback, const Value& row, std::function<void()> onUnsettled) {
    const std::string id = row["id"].toText();
    const Table claim{{id, row["reward_money"].asNumber()}};
    if (isExtraClaimWaiting(id) || wasExtraClaimCredited(id)) return;
    _tInviteRewards.remember(InviteReward::kExtra, claim);
    send(accountRequest("PUT", "/qv/inviter/reward2/money/test", toJson(claim)),
         [this, callback, claim, onUnsettled](const HttpReply& reply) {
             const MoneyReply outcome = moneyReplyOf(reply);
             credit(_tInviteRewards.settle(InviteReward::kExtra, claim, outcome));
             if (outcome == MoneyReply::kAccepted) return handOver(callback, reply.json());
             if (onUnsettled) onUnsettled();
         });
}

void AccountClient::putRewardCompleteV2(const Table& rewards, Outcome done) {
    // A row already reported would be refused, and that refusal could not be told from a payment whose answer failed.
    Table due;
    for (const auto& [id, money] : rewards) {
        if (!isRewardReportInFlight(id.text()) && !wasRewardAccepted(id.text())) due.set(id.text(), money);
    }
    if (due.empty()) return;
    _tInviteRewards.remember(InviteReward::kFriend, due);
    send(accountRequest("PUT", "/qv/inviter/reward/money/test", toJson(due)), [this, due,
                                                                               done](const HttpReply& reply) {
        const MoneyReply outcome = moneyReplyOf(reply);
        const bool accepted = outcome == MoneyReply::kAccepted;
        credit(_tInviteRewards.settle(InviteReward::kFriend, due, outcome));
        if (done) done(accepted);
        if (accepted) {
            EventManager::getInstance().dispatchEvent(kType::kEvent::kShareRewardComplete, Table{{"data", reply.body}});
        }
    });
}

void AccountClient::GameDownloadImage(std::string_view name, const std::string& address) {
    const std::string path = downloadedImagePath(name);
    if (path.empty()) return logWarning("a picture was not fetched: its name is no plain file name");
    send({"GET", address}, [path](const HttpReply& reply) {
        if (!reply.ok() || !writeFile(path, reply.body)) return;
        EventManager::getInstance().dispatchEvent(kType::kEvent::kDownloadImageFinish, Table{{"fileName", path}});
    });
}

std::string downloadedImagePath(std::string_view name) {
    return isPlainFileName(name) ? fmt::format("{}{}.png", FileUtils::getInstance().getWritablePath(), name) : "";
}

}  // namespace qm
