#include "player/net/AccountClient.h"

#include "base/Json.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "data/AccountPaths.h"
#include "engine/io/HttpClient.h"
#include "host/HelpFunc.h"
#include "host/Platform.h"
#include "player/net/AccountRequests.h"
#include "player/net/BackendReply.h"
#include "player/save/SaveManager.h"
#include "player/save/SavedValues.h"

namespace qm {
namespace {

constexpr int kOrganicUser = 0;

/// The cash-features flag and the block test: a number as any is read, and here alone true as 1 and false as 0, as
/// backends that keep them as flags write them.
Value flagOf(const Value& value) { return value.isBool() ? Value(value.asBool() ? 1 : 0) : numberOf(value); }

}  // namespace

void AccountClient::send(HttpRequest request, std::function<void(const HttpReply&)> completion) {
    HttpClient::getInstance().send(std::move(request), *this, std::move(completion));
}

void AccountClient::requestLogin(std::string body, std::string cookie,
                                 std::function<void(const std::optional<LoginReply>&)> done) {
    HttpRequest request = accountRequest("POST", accountPath::kLogin, std::move(body));
    setCookie(request, std::move(cookie));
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
    HttpRequest request = accountRequest("POST", accountPath::kUserGameData);
    if (!cookie.empty()) setCookie(request, cookie);
    send(std::move(request), [this, cookie, done, stored = _nRecordsStored](const HttpReply& reply) {
        // An upload was acknowledged meanwhile, so this reply may be older than what the backend holds now.
        if (stored != _nRecordsStored) return getUserData(cookie, done);
        const BackendReply read = readReply(ReplyForm::kUserGameData, reply);
        done(read.isAccepted ? read.data() : Value());
    });
}

void AccountClient::putUserGameData(std::string record, std::function<void(int)> done) {
    send(accountRequest("PUT", accountPath::kUserGameData, std::move(record)), [this, done](const HttpReply& reply) {
        if (reply.ok()) ++_nRecordsStored;
        if (done) done(reply.status);
    });
}

void AccountClient::getConfigAndServerShield(int userType, Outcome callback) {
    const char* userKind = userType == kOrganicUser ? "organic" : "non-organic";
    send(anonymousRequest("GET", accountPath::kRemoteConfig, kStorePackageName),
         [userKind, callback](const HttpReply& reply) {
             const Value flag = flagOf(replyJson(reply)[userKind]["reward_shield"]);
             if (flag.isNil()) return;
             SaveManager::getInstance().saveSheild(flag.asInt());
             if (callback) callback(true);
         });
}

void AccountClient::getServerShield(std::function<void(int)> callback) {
    send(anonymousRequest("POST", accountPath::kBlockState, packageName()), [callback](const HttpReply& reply) {
        const Value blocked = flagOf(replyJson(reply)["ret"]);
        if (blocked.isNumber() && callback) callback(blocked.asInt());
    });
}

}  // namespace qm
