// AccountClient: invitations, the leaderboard and their pictures.

#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "data/Types.h"
#include "engine/io/FileUtils.h"
#include "player/money/MoneyLedger.h"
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

InvitationBook& book() { return MoneyLedger::getInstance().invitations(); }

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

void AccountClient::sendShareTaskProgress(const Table& progress) { book().reportProgress(progress); }

void AccountClient::shareData(Receiver callback) {
    book().askList([callback](const Value& list) { handOver(callback, list); });
}

void AccountClient::getShareRankList(Receiver callback) {
    send(accountRequest("POST", "/qv/totalmoney/rank/list/test"), [callback](const HttpReply& reply) {
        if (reply.ok()) handOver(callback, reply.json()["data"]);
    });
}

void AccountClient::putRewardExtraV2(Receiver callback, const Value& row, std::function<void()> onUnsettled) {
    const Table amounts{{row["id"].toText(), amountOf(row["reward_money"])}};
    book().sendClaim(InviteReward::kExtra, amounts, [callback, onUnsettled](bool accepted, const HttpReply& reply) {
        if (accepted) return handOver(callback, reply.json());
        if (onUnsettled) onUnsettled();
    });
}

void AccountClient::putRewardCompleteV2(const Table& rewards, Outcome done) {
    // A row already reported would be refused, and that refusal could not be told from a payment whose answer failed.
    book().sendClaim(InviteReward::kFriend, rewards, [done](bool accepted, const HttpReply& reply) {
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
