#include "player/net/AccountClient.h"

#include "base/Json.h"
#include "base/Log.h"
#include "engine/io/HttpClient.h"
#include "host/Analytics.h"
#include "host/HelpFunc.h"
#include "host/Platform.h"
#include "player/finance/FinanceManager.h"
#include "player/money/MoneyLedger.h"
#include "player/net/AccountRequests.h"
#include "player/save/SaveManager.h"
#include "player/save/SavedValues.h"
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

BalanceBook& balances() { return MoneyLedger::getInstance().balances(); }

}  // namespace

AccountClient::AccountClient() {
    // A lost report may still be applied over a newer one until its minute is over, so the newest goes once more.
    MoneyLedger::getInstance().balanceDoubtEnded.connect(*this, [this] {
        if (balances().oweAfterDoubt()) sendOwedBalances();
    });
}

void AccountClient::send(HttpRequest request, std::function<void(const HttpReply&)> completion) {
    HttpClient::getInstance().send(std::move(request), *this, std::move(completion));
}

void AccountClient::login(Outcome callback, std::function<void()> onRequestFailed) {
    send(accountRequest("POST", "/qv/auth/test", loginBody()),
         [this, callback, onRequestFailed](const HttpReply& reply) {
             if (reply.ok()) return onLoggedIn(reply, callback);
             logWarning("the login failed: status {} {}", reply.status, reply.error);
             trackLogin(false);
             if (onRequestFailed) onRequestFailed();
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
    MoneyLedger::getInstance().signIn(userIdOf(user["user_id"]));
    const double device = FinanceManager::getInstance().getValueByFinanceType(kType::kFinance::kMoney);
    const double money = balances().merge(device, amountOf(user["money"]));
    const bool isChanged = UserManager::getInstance().setUserTable(user, money);
    // Only when the account's figure lacks what the merge gave, or may lack a report; and always for an empty account.
    if (isEmptyAccount || isChanged || balances().isOwedOrInDoubt()) synData();
    MoneyLedger::getInstance().invitations().sendOwedProgress();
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
    balances().owe(
        toJson(Table{
            {"coin", coins}, {"money", money}, {"money_today", save.dayMoneyCount}, {"coin_today", save.dayCoinCount}}),
        money);
    sendOwedBalances();
}

void AccountClient::sendOwedBalances() {
    const auto report = balances().nextReport();
    if (!report) return;
    // Once the book's record of it is committed: a run that ends before knows that it never left.
    HttpRequest request = accountRequest("PUT", "/qv/user/info/test", report->body);
    request.afterCommit = true;
    send(std::move(request), [this, report](const HttpReply& reply) {
        balances().answered(*report, reply);
        sendOwedBalances();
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
