// AccountClient: invitations, the leaderboard and their pictures.

#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "engine/io/FileUtils.h"
#include "player/finance/FinanceManager.h"
#include "player/net/AccountClient.h"
#include "player/net/AccountRequests.h"
#include "player/save/SaveManager.h"
#include "ui/EventManager.h"

namespace qm {
namespace {

void handOver(const AccountClient::Receiver& callback, const Value& result) {
    if (callback && result.isTable()) callback(result);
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
    send(accountRequest("POST", "/qv/inviter/reward2/extra/test", toJson(progress)));
}

void AccountClient::shareData(Receiver callback) {
    send(accountRequest("POST", "/qv/inviter/reward2/test"), [callback](const HttpReply& reply) {
        if (reply.ok()) handOver(callback, reply.json());
    });
}

void AccountClient::getShareRankList(Receiver callback) {
    send(accountRequest("POST", "/qv/totalmoney/rank/list/test"), [callback](const HttpReply& reply) {
        if (reply.ok()) handOver(callback, reply.json()["data"]);
    });
}

void AccountClient::putRewardExtraV2(Receiver callback, const Value& row) {
    const std::string id = row["id"].toText();
    const double money = row["reward_money"].asNumber();
    if (!_tClaims.insert(id).second) return;
    send(accountRequest("PUT", "/qv/inviter/reward2/money/test", toJson(Table{{id, money}})),
         [this, callback, id, money](const HttpReply& reply) {
             if (!reply.ok()) {
                 _tClaims.erase(id);
                 return;
             }
             FinanceManager::getInstance().addValueByFinanceType(kType::kFinance::kMoney, money);
             handOver(callback, reply.json());
         });
}

void AccountClient::putRewardCompleteV2(const Table& rewards, Outcome done) {
    for (const auto& [id, money] : rewards) _tReportsInFlight.insert(id.text());
    send(accountRequest("PUT", "/qv/inviter/reward/money/test", toJson(rewards)), [this, rewards,
                                                                                   done](const HttpReply& reply) {
        for (const auto& [id, money] : rewards) {
            _tReportsInFlight.erase(_tReportsInFlight.find(id.text()));
            if (reply.ok()) _tAcceptedReports.insert(id.text());
        }
        if (done) done(reply.ok());
        if (reply.ok())
            EventManager::getInstance().dispatchEvent(kType::kEvent::kShareRewardComplete, Table{{"data", reply.body}});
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
