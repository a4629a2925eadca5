#include "player/net/AccountClient.h"

#include "base/Json.h"
#include "base/Log.h"
#include "engine/io/HttpClient.h"
#include "host/HelpFunc.h"
#include "host/Platform.h"
#include "player/net/AccountRequests.h"
#include "player/net/BackendReply.h"
#include "player/save/SaveManager.h"
#include "player/save/SavedValues.h"
#include "ui/Effects.h"

namespace qm {
namespace {

constexpr char kUserGameDataPath[] = "/qv/client/data/test";
constexpr int kOrganicUser = 0;

}  // namespace

void AccountClient::send(HttpRequest request, std::function<void(const HttpReply&)> completion) {
    HttpClient::getInstance().send(std::move(request), *this, std::move(completion));
}

void AccountClient::requestLogin(std::string body, std::string cookie,
                                 std::function<void(const std::optional<LoginReply>&)> done) {
    HttpRequest request = accountRequest("POST", "/qv/auth/test", std::move(body));
    request.headers.back().value = std::move(cookie);
    send(std::move(request), [done](const HttpReply& reply) {
        if (!reply.ok()) {
            logWarning("the login failed: status {} {}", reply.status, reply.error);
            return done(std::nullopt);
        }
        const BackendReply read = readReply(ReplyForm::kLogin, reply);
        if (!read.isAccepted) logWarning("the login failed: the reply holds no user");
        done(LoginReply{cookieOf(headerValue(reply.headers, "Set-Cookie")), reply.body,
                        read.isAccepted ? read.data().asTable() : Table()});
    });
}

void AccountClient::getUserData(std::string cookie, std::function<void(const Value&)> done) {
    HttpRequest request = accountRequest("POST", kUserGameDataPath);
    if (!cookie.empty()) request.headers.back().value = cookie;
    send(std::move(request), [this, cookie, done, stored = _nRecordsStored](const HttpReply& reply) {
        // An upload was acknowledged meanwhile, so this reply may be older than what the backend holds now.
        if (stored != _nRecordsStored) return getUserData(cookie, done);
        const Value record = reply.ok() ? reply.json()["data"] : Value();
        done(record.isTable() ? record : Value());
    });
}

void AccountClient::putUserGameData(std::string record, std::function<void(int)> done) {
    send(accountRequest("PUT", kUserGameDataPath, std::move(record)), [this, done](const HttpReply& reply) {
        if (reply.ok()) ++_nRecordsStored;
        if (done) done(reply.status);
    });
}

void AccountClient::getConfigAndServerShield(int userType, Outcome callback) {
    const char* userKind = userType == kOrganicUser ? "organic" : "non-organic";
    send(anonymousRequest("GET", "/api/quillmere/config?version=1", kStorePackageName),
         [userKind, callback](const HttpReply& reply) {
             const Value flag = reply.json()[userKind]["reward_shield"];
             if (!flag.isNumber()) return;
             SaveManager::getInstance().saveSheild(flag.asInt());
             if (callback) callback(true);
         });
}

void AccountClient::getServerShield(std::function<void(int)> callback) {
    send(anonymousRequest("POST", "/is/forbidden/test", packageName()), [callback](const HttpReply& reply) {
        const Value blocked = reply.json()["ret"];
        if (blocked.isNumber() && callback) callback(blocked.asInt());
    });
}

bool AccountClient::GameRequest(std::string method, const std::string& path, const Value& data,
                                std::function<void(const HttpReply&)> callback, bool afterCommit) {
    if (host().getNetWorkTypeContent() == kType::kNetWorkType::noNet) {
        showGameErrorTip("Please make sure the network is connected");
        return false;
    }
    HttpRequest request = accountRequest(std::move(method), path, toJson(data));
    request.afterCommit = afterCommit;
    send(std::move(request), std::move(callback));
    return true;
}

}  // namespace qm
