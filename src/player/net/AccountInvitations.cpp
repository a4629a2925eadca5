// AccountClient: the invitation code, the leaderboard and the pictures of both lists.

#include <algorithm>

#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "data/AccountPaths.h"
#include "data/Types.h"
#include "engine/io/FileUtils.h"
#include "player/net/AccountClient.h"
#include "player/net/AccountRequests.h"
#include "player/net/BackendReply.h"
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
    send(accountRequest("POST", accountPath::kInvitedBy, toJson(Table{{"invite_code", inviteCode}})),
         [](const HttpReply& reply) {
             if (reply.ok()) SaveManager::getInstance().setShareUser();
         });
}

void AccountClient::getShareRankList(Receiver callback) {
    send(accountRequest("POST", accountPath::kLeaderboard),
         [callback](const HttpReply& reply) { handOver(callback, leaderboardOf(reply)); });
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
