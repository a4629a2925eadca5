/*
 * Sends one request with the player's ids and version, and does the rest of the login in the
 * reply's handler. A good reply sets loginReturn, which GamingManager checks before it posts a
 * level's start, and then either names a new player or starts the heartbeat of a known one.
 */
#include "flow/GameLogin.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "data/Defs.h"
#include "data/Settings.h"
#include "flow/SceneManager.h"
#include "flow/ads/RemoteConfig.h"
#include "host/HelpFunc.h"
#include "player/net/GameServerClient.h"
#include "player/net/LogRecords.h"
#include "player/save/SaveManager.h"

namespace qm {
namespace {

using kType::kNetAct;

// The records go out as one batch, in which a new player's Reg stands ahead of Login.
void postStartRecords(bool registered) {
    namespace head = kType::kProtoHead;
    const SaveManager& save = SaveManager::getInstance();
    std::vector<std::string> records;
    if (registered) records.push_back(logRecord(head::Reg, {"", save._nCurThemeID}));
    records.push_back(logRecord(head::Login, {"", save._nCurThemeID}));
    records.push_back(logRecord(head::StartSection, {save._nSectionID, save._nCurThemeID}));
    records.push_back(logRecord(head::ClickNotify, {host().getNotificationId()}));
    postLogMulti(records);
}

// An empty version or "0" counts as no answer, not as a different version.
bool isOtherVersion(const std::string& version) {
    return !version.empty() && version != "0" && version != settings().APPVersion;
}

void onLoginReply(const Value& reply) {
    if (reply.isNil()) return;
    // A nil reply or an error code ends here, with loginReturn still unset and no heartbeat
    // started.
    if (reply["code"] != kServerCodeOk) return cclog("net code error = {}", reply["code"].toText());

    runFlags().loginReturn = true;
    SaveManager& save = SaveManager::getInstance();
    const Value& info = reply["info"];
    const bool registered = info["act"] == kNetAct::getUid;
    if (registered) save.saveUID(info["uid"].asInt64());
    postStartRecords(registered);
    if (!registered) SceneManager::getInstance().heartBeat();
    if (info["act"] == kNetAct::sycnData && isOtherVersion(info["version"].asText())) save._bHasNewVersion = true;

    RemoteConfig::getInstance().requestADSInfo();
    RemoteConfig::getInstance().requestCoinInfo();
}

}  // namespace

void gameLogin() {
    const SaveManager& save = SaveManager::getInstance();
    // A new id is asked for only when none is saved and selectSave is off; any other start syncs
    // the data under the saved id.
    const kNetAct act = !runFlags().selectSave && save._nUid == 0 ? kNetAct::getUid : kNetAct::sycnData;
    GameServerClient::getInstance().RequestConnect(
        buildGameInfo(save._nUid, save._strFid, settings().APPVersion, Clock::getInstance().now(), act),
        requestMessageNameGameInfo, onLoginReply, settings().netUrl);
}

}  // namespace qm
