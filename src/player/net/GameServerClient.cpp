#include "player/net/GameServerClient.h"

#include <string_view>

#include "base/Clock.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "data/Defs.h"
#include "data/Settings.h"
#include "engine/io/HttpClient.h"
#include "engine/io/Protobuf.h"
#include "player/net/ContentType.h"
#include "player/net/LogRecords.h"
#include "player/save/SaveManager.h"
#include "ui/UIManager.h"

namespace qm {
namespace {

using kType::kNetAct;

bool isSuccess(const HttpReply& reply) { return reply.status >= 200 && reply.status <= 206; }

Value decodeReply(const HttpReply& reply, std::string_view replyMessage) {
    if (isSuccess(reply)) return Protobuf::getInstance().decode(replyMessage, reply.body).value_or(Value());
    cclog("no {} from the game server: status {} {}", replyMessage, reply.status, reply.error);
    return {};
}

void postRegistration() {
    postLogSingle(logRecord(kType::kProtoHead::Reg, {"", SaveManager::getInstance()._nCurThemeID}));
}

}  // namespace

void GameServerClient::RequestConnect(std::string buffer, const std::string& messageName, ReplyCallback callback,
                                      const std::string& address) {
    _tListeners[messageName].push_back(std::move(callback));
    HttpRequest request{"POST", address, {contentTypeHeader()}, std::move(buffer)};
    request.bodyMessage = messageName;
    request.replyMessage = replyMessageOf(messageName);
    HttpClient::getInstance().send(std::move(request), *this, [this, messageName](const HttpReply& reply) {
        UIManager::getInstance().subWaitingLayerRef();
        deliver(messageName, decodeReply(reply, replyMessageOf(messageName)));
    });
}

void GameServerClient::deliver(const std::string& messageName, const Value& reply) {
    for (const auto& listener : std::exchange(_tListeners[messageName], {})) {
        if (listener) listener(reply);
    }
}

void GameServerClient::RequestGet(const std::string& query, const std::string& address) {
    HttpClient::getInstance().send(
        {"GET", address + "?" + query, {contentTypeHeader()}}, *this, [](const HttpReply& reply) {
            UIManager::getInstance().subWaitingLayerRef();
            if (isSuccess(reply)) SaveManager::getInstance()._shopDialogShowAdsIcon = parseNumber(reply.body) != 0;
        });
}

void GameServerClient::postLog(const std::vector<std::string>& records) {
    RequestConnect(buildLog(records), requestMessageNameLog, std::bind_front(&GameServerClient::LogResponse, this),
                   settings().logUrl);
}

void GameServerClient::LogResponse(const Value& reply) {
    if (reply["code"] == kServerCodeOk) _nServerTime = reply["serverTime"].asInt64(_nServerTime);
}

void GameServerClient::sendGameInfo(const std::string& fid, kNetAct act, ReplyCallback callback) {
    const auto uid = SaveManager::getInstance()._nUid;
    RequestConnect(buildGameInfo(uid, fid, settings().APPVersion, Clock::getInstance().now(), act),
                   requestMessageNameGameInfo, std::move(callback), settings().netUrl);
}

void GameServerClient::sendGameDate(kNetAct act) {
    sendGameInfo("", act, std::bind_front(&GameServerClient::gameDateCallback, this));
}

void GameServerClient::gameDateCallback(const Value& reply) {
    _nServerTime = reply["serverTime"].asInt64(_nServerTime);
    const Value& info = reply["info"];
    if (reply["code"] != kServerCodeOk || info["uid"].isNil()) return;

    auto& save = SaveManager::getInstance();
    const bool isRegistration = info["act"] == kNetAct::getUid;
    if (isRegistration || save._nUid == 0) save.saveUID(info["uid"].asInt64());
    if (isRegistration) postRegistration();
}

void GameServerClient::bandingFacebook(kNetAct act) {
    UIManager::getInstance().addWaitingLayerRef();
    sendGameInfo(SaveManager::getInstance()._strFid, act, std::bind_front(&GameServerClient::bandingResponse, this));
}

void GameServerClient::bandingResponse(const Value& reply) {
    UIManager::getInstance().subWaitingLayerRef();
    const Value& info = reply["info"];
    if (reply["code"] != kServerCodeOk || info["uid"].isNil()) return;

    auto& save = SaveManager::getInstance();
    const bool isBinding = info["act"] == kNetAct::bindingFacebook;
    if (isBinding && save._nUid == 0) postRegistration();
    if (isBinding || info["act"] == kNetAct::switchFacebook) {
        save.saveUID(info["uid"].asInt64());
        runFlags().selectSave = true;
    }
    if (isBinding && !info["data"].asTable().empty()) {
        UIManager::getInstance().showDialogByName("SelectProgressDialog", kZorder::kNormalDialog,
                                                  {{"data", info["data"]}});
    }
    save.bindingFB(std::to_string(kType::kState::kFacebookBinding::isBinding));
}

}  // namespace qm
