// AccountClient: invitations, the leaderboard and their pictures.

#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "engine/io/FileUtils.h"
#include "player/finance/FinanceManager.h"
#include "player/money/MoneyLedger.h"
#include "player/money/MoneyReply.h"
#include "player/net/AccountClient.h"
#include "player/net/AccountRequests.h"
#include "player/save/SaveManager.h"
#include "player/save/SavedValues.h"
#include "ui/EventManager.h"

namespace qm {
namespace {

void handOver(const AccountClient::Receiver& callback, const Value& result) {
    if (callback && result.isTable()) callback(result);
}

void credit(double money) { FinanceManager::getInstance().addValueByFinanceType(kType::kFinance::kMoney, money); }

InvitationBook& book() { return MoneyLedger::getInstance().invitations(); }

/// A request that moves money leaves only once its record is on the disk.
HttpRequest claimRequest(std::string_view path, const Table& amounts) {
    HttpRequest request = accountRequest("PUT", path, toJson(amounts));
    request.afterCommit = true;
    return request;
}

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
    book().keepProgress(progress);
    sendUnsentProgress();
}

// The inviter's extra claim opens only once the backend has the last report, so a lost one is sent again: the newest,
// one at a time, since the backend keeps the greatest progress it has heard. The saved cookie is that of the account
// signed in last, so only that account's report may go.
void AccountClient::sendUnsentProgress() {
    const Value unsent = book().progressOwed();
    if (_bSendingProgress || !unsent.isTable()) return;
    _bSendingProgress = true;
    send(accountRequest("POST", "/qv/inviter/reward2/extra/test", toJson(unsent)),
         [this, unsent, account = book().account()](const HttpReply& reply) {
             _bSendingProgress = false;
             if (isReportTaken(reply)) book().progressTaken(account, unsent);
             if (book().progressOwed() != unsent) sendUnsentProgress();
         });
}

void AccountClient::shareData(Receiver callback) {
    send(accountRequest("POST", "/qv/inviter/reward2/test"),
         [callback, asked = book().askList()](const HttpReply& reply) {
             if (!reply.ok()) return;
             const Value list = reply.json();
             const auto records = readInvitationList(list);
             if (!records) return;
             // Before the callback, whose payment check must not pay again what the list has just settled.
             credit(book().judge(*records, asked));
             handOver(callback, list);
         });
}

void AccountClient::getShareRankList(Receiver callback) {
    send(accountRequest("POST", "/qv/totalmoney/rank/list/test"), [callback](const HttpReply& reply) {
        if (reply.ok()) handOver(callback, reply.json()["data"]);
    });
}

void AccountClient::putRewardExtraV2(Receiver callback, const Value& row, std::function<void()> onUnsettled) {
    const SentClaim claim =
        book().claim(InviteReward::kExtra, Table{{row["id"].toText(), amountOf(row["reward_money"])}});
    if (claim.amounts.empty()) return;
    send(claimRequest("/qv/inviter/reward2/money/test", claim.amounts),
         [callback, claim, onUnsettled](const HttpReply& reply) {
             credit(book().answered(claim, reply));
             if (moneyReplyOf(reply) == MoneyReply::kAccepted) return handOver(callback, reply.json());
             if (onUnsettled) onUnsettled();
         });
}

void AccountClient::putRewardCompleteV2(const Table& rewards, Outcome done) {
    // A row already reported would be refused, and that refusal could not be told from a payment whose answer failed.
    const SentClaim claim = book().claim(InviteReward::kFriend, rewards);
    if (claim.amounts.empty()) return;
    send(claimRequest("/qv/inviter/reward/money/test", claim.amounts), [claim, done](const HttpReply& reply) {
        const bool accepted = moneyReplyOf(reply) == MoneyReply::kAccepted;
        credit(book().answered(claim, reply));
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
