/*
 * Puts the ledger's four ports, the clock, the wallet, the store and the link, on top of the
 * game's singletons. They keep no balances or saved data of their own: calls are forwarded, and
 * two signals, a changed balance and a loaded save, are passed on. GamePorts owns the four and
 * ports() only lends them, so it has to outlive the ledger that uses them.
 */
#include "app/GamePorts.h"

#include "data/AccountPaths.h"
#include "data/Settings.h"
#include "engine/io/HttpClient.h"
#include "engine/scene/Director.h"
#include "host/Analytics.h"
#include "host/HelpFunc.h"
#include "player/finance/AnalyticsValues.h"
#include "player/finance/FinanceManager.h"
#include "player/net/AccountRequests.h"
#include "player/net/BackendReply.h"
#include "player/save/SaveManager.h"
#include "player/save/SavedStrings.h"
#include "player/save/SavedValues.h"
#include "player/user/UserManager.h"
#include "ui/NoticeManager.h"

namespace qm {
namespace {

FinanceManager& finance() { return FinanceManager::getInstance(); }

class GameWallet : public Wallet, public Owner {
public:
    GameWallet() {
        // Passing on FinanceManager's signal, instead of emitting from credit() and debit(), lets
        // the ledger hear of changes made elsewhere in the game too.
        finance().balancesChanged.connect(*this, [this] { changed.emit(); });
    }

    double balance(kType::kFinance currency) const override { return finance().getValueByFinanceType(currency); }
    void credit(kType::kFinance currency, double amount, std::string_view earning) override {
        finance().addValueByFinanceType(currency, amount);
        // An empty `earning` credits without a report. A named one is reported after the credit,
        // so that values read for the event can already include it.
        if (!earning.empty()) trackTGA("dollar_get", getMoneyConfig(earning));
    }
    void debit(kType::kFinance currency, double amount) override { finance().subValueByFinanceType(currency, amount); }
    // Replaces the balance where credit() adds to it: with 50 held, settling 20 leaves 20, while
    // crediting 20 leaves 70.
    void settle(kType::kFinance currency, double amount) override { finance().setValueByFinanceType(currency, amount); }
    Table report() const override {
        const SaveManager& save = SaveManager::getInstance();
        return {{"coin", balance(kType::kFinance::kCoin)},
                {"money", balance(kType::kFinance::kMoney)},
                {"money_today", save.dayMoneyCount},
                {"coin_today", save.dayCoinCount}};
    }
};

class GameStore : public MoneyStore, public Owner {
public:
    GameStore() {
        SaveManager::getInstance().loaded.connect(*this, [this] { loaded.emit(); });
    }

    bool isLoaded() const override { return SaveManager::getInstance().isLoaded(); }
    Value read(std::string_view key) const override { return getSavedTable(key); }
    // The optional keeps a key that was not found apart from one saved with an empty text.
    std::optional<std::string> readText(std::string_view key) const override { return findStr(key); }
    void write(std::string_view key, const Table& table) override { saveTable(key, table); }
    void erase(std::string_view key) override { deleteStr(key); }
    std::string cookie() const override { return SaveManager::getInstance().getUserCookie(); }
};

class GameLink : public MoneyLink {
public:
    void send(std::string method, std::string_view path, std::string body, Departure departure, const Owner& owner,
              Completion completion) override {
        HttpRequest request = accountRequest(std::move(method), path, std::move(body));
        request.afterCommit = departure.afterCommit;
        // The condition is handed over uncalled, so it is left for the client to ask and is not
        // settled at the moment of this call.
        request.leavesIf = std::move(departure.leavesIf);
        HttpClient::getInstance().send(std::move(request), owner, std::move(completion));
    }
    void tellOffline() override { showGameErrorTip("Please make sure the network is connected"); }
    // Any network type but noNet counts as online; this does not tell whether the backend can be
    // reached.
    bool isOnline() const override { return host().getNetWorkTypeContent() != kType::kNetWorkType::noNet; }
    std::string withdrawalPath() const override { return settings().withdrawalUrl; }
    void readFigures(const Owner& owner, Completion completion) override {
        // The figures come by way of a login request. Nothing of the reply is kept here: its
        // cookie and login time are saved only if it is given to keepLogin().
        HttpClient::getInstance().send(accountRequest("POST", accountPath::kLogin, loginBody()), owner,
                                       std::move(completion));
    }
    void keepLogin(const HttpReply& reply) override {
        const std::string cookie = cookieOf(headerValue(reply.headers, "Set-Cookie"));
        // A reply that yields no cookie leaves the saved one in place instead of wiping the
        // session. The login time below is taken either way.
        if (!cookie.empty()) SaveManager::getInstance().saveUserCookie(cookie);
        UserManager::getInstance().takeLoginTime(readReply(ReplyForm::kLogin, reply).data()["login_time"]);
    }
};

}  // namespace

struct GamePorts::Parts {
    // The Director is looked up at each reading, so it must exist whenever the ledger asks the
    // time.
    MoneyClock clock{[] { return Director::getInstance().getRunSeconds(); }};
    GameWallet wallet;
    GameStore store;
    GameLink link;
};

GamePorts::GamePorts() : _pParts(std::make_unique<Parts>()) {}

// Defaulted here and not in the header, because the unique_ptr can delete Parts only where the
// type is complete.
GamePorts::~GamePorts() = default;

MoneyPorts GamePorts::ports() const { return {_pParts->clock, _pParts->wallet, _pParts->store, _pParts->link}; }

}  // namespace qm
