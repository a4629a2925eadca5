#include "player/net/AccountClient.h"

#include "base/Json.h"
#include "base/Log.h"
#include "engine/io/HttpClient.h"
#include "host/Analytics.h"
#include "host/HelpFunc.h"
#include "host/Platform.h"
#include "player/finance/FinanceManager.h"
#include "player/money/MoneyLedger.h"
#include "player/money/MoneyReply.h"
#include "player/net/AccountRequests.h"
#include "player/save/SaveManager.h"
#include "player/user/UserManager.h"
#include "ui/Effects.h"

namespace qm {
namespace {

constexpr char kUserGameDataPath[] = "/qv/client/data/test";
constexpr int kEmptyAccountCoins = 500;
constexpr int kOrganicUser = 0;

void trackLogin(bool succeeded) {
    const char* event = succeeded ? "log_in_success" : "log_in_fail";
    trackAFB(event, event);
}

}  // namespace

void AccountClient::send(HttpRequest request, std::function<void(const HttpReply&)> completion) {
    HttpClient::getInstance().send(std::move(request), *this, std::move(completion));
}

void AccountClient::login(Outcome callback, std::function<void()> onRequestFailed) {
    // An owed balance report goes first, in the session that it was made in, so that the merge finds it taken.
    afterBalanceReport([this, callback, onRequestFailed] {
        send(accountRequest("POST", "/qv/auth/test", loginBody()),
             [this, callback, onRequestFailed](const HttpReply& reply) {
                 if (reply.ok()) return onLoggedIn(reply, callback);
                 logWarning("the login failed: status {} {}", reply.status, reply.error);
                 trackLogin(false);
                 if (onRequestFailed) onRequestFailed();
             });
    });
}

void AccountClient::onLoggedIn(const HttpReply& reply, const Outcome& callback) {
    saveCookie(headerValue(reply.headers, "Set-Cookie"));
    host().sendUserInfo(reply.body);

    Table user = reply.json()["data"].asTable();
    if (user.empty() || user.isList()) {
        logWarning("the login failed: the reply holds no user");
        if (callback) callback(false);
        return trackLogin(false);
    }
    const bool isEmptyAccount = user["coin"] == 0 && user["money"] == 0;
    if (isEmptyAccount) user.set("coin", kEmptyAccountCoins);
    UserManager& users = UserManager::getInstance();
    users.setUserTable(user, _tBalances.untoldFor(userIdOf(user["user_id"])));
    _tBalances.adopt(users.getUserTable().user_id);
    MoneyLedger::getInstance().invitations().signedIn(users.getUserTable().user_id);
    // A report that failed again before the login goes now, in the new session, with the merged balances.
    if (isEmptyAccount || !_tBalances.owed().empty()) synData();
    sendUnsentProgress();
    if (callback) getUserData(callback);
    trackLogin(true);
}

void AccountClient::getUserData(Outcome callback) {
    send(accountRequest("POST", kUserGameDataPath), [this, callback, stored = _nRecordsStored](const HttpReply& reply) {
        // An upload was acknowledged meanwhile, so this reply may be older than what the backend holds now.
        if (stored != _nRecordsStored) return getUserData(callback);
        const Value record = reply.ok() ? reply.json()["data"] : Value();
        if (record.isTable()) UserManager::getInstance().setUserGameData(record);
        if (callback) callback(record.isTable());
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

void AccountClient::synData() {
    const auto& save = SaveManager::getInstance();
    const double coins = FinanceManager::getInstance().getValueByFinanceType(kType::kFinance::kCoin);
    const double money = FinanceManager::getInstance().getValueByFinanceType(kType::kFinance::kMoney);
    if (isAndroidMobilePlatform()) {
        host().setTotalCoin(coins);
        host().setTotalMoney(money);
    }
    _tBalances.owe(toJson(Table{
        {"coin", coins}, {"money", money}, {"money_today", save.dayMoneyCount}, {"coin_today", save.dayCoinCount}}));
    sendOwedBalances();
}

void AccountClient::noteMoneyTaken(double dollars) { _tBalances.noteMoneyTaken(dollars); }

void AccountClient::afterBalanceReport(std::function<void()> next) {
    if (!_bSendingBalances && _tBalances.owed().empty()) return next();
    _tAfterBalances.push_back(std::move(next));
    sendOwedBalances();
}

// The larger balance wins at the next login, so a report that arrived out of turn would bring spent money back. One
// that is not taken stays owed, for the next change or the next start.
void AccountClient::sendOwedBalances() {
    const std::string report = _tBalances.owed();
    if (_bSendingBalances || report.empty()) return;
    _bSendingBalances = true;
    send(accountRequest("PUT", "/qv/user/info/test", report),
         [this, report, told = _tBalances.untold()](const HttpReply& reply) {
             _bSendingBalances = false;
             const bool wasNewest = _tBalances.owed() == report;
             if (moneyReplyOf(reply) == MoneyReply::kAccepted) _tBalances.taken(report, told);
             for (const auto& next : std::exchange(_tAfterBalances, {})) next();
             if (!wasNewest) sendOwedBalances();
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
