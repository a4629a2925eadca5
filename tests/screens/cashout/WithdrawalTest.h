#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Json.h"
#include "base/TableText.h"
#include "data/Settings.h"
#include "engine/io/HttpClient.h"
#include "player/money/FailureRules.h"
#include "player/net/AccountRequests.h"
#include "sandbox/Sandbox.h"
#include "screens/cashout/RequestDialogSteps.h"
#include "support/game/GameTest.h"

namespace qm {

/// A player with $120 and 6500 brilliance at home, who may cash out from the first level.
class WithdrawalTest : public RequestDialogSteps<GameTest> {
protected:
    void SetUp() override {
        setHost({{"getLoadingResultOK", 1}, {"getLittleCashLevel", 1}});
        put({{"UserMoney", "120"}, {"Brilliance", "6500"}});
        startAtHome();
    }

    void choose(const char* item) {
        tap("LoginTopEntry", "diamondBtn");
        wait(0.5);
        tap("Withdrawal", item);
        tap("Withdrawal", "Button_13");
        wait(0.5);
    }

    /// A new run whose first order list could not be read, with the request dialog open: a request there first asks for
    /// the orders, and that list comes 3 s late.
    void openTheDialogWithTheOrdersUnread() {
        quit();
        driver();
        interfere("POST", HttpInterception::answer(200, "<html>"));
        startAtHome();
        openRequestDialog();
        clearJournal();
        interfere("POST", HttpInterception::delay(3));
    }

    std::vector<Value> ordersSent() {
        std::vector<Value> bodies;
        for (const Value& exchange : journal("http")) {
            if (exchange["body"]["account"].isText()) bodies.push_back(exchange["body"]);
        }
        return bodies;
    }

    /// As if from another device of the same account.
    void orderElsewhere(const char* note, double amount) {
        const Table order{{"wd_note", note}, {"wd_type", 1}, {"account", "b@example.org"}, {"amount", amount}};
        HttpClient::getInstance().send(accountRequest("PUT", settings().withdrawalUrl, toJson(order)), _tElsewhere);
        wait(0.5);
    }

    /// Quits, or is killed, and starts the game again on the same save, where nothing interferes.
    void restart(bool isKilled = false) {
        isKilled ? kill() : quit();
        _pInterference->clear();
        startAtHome();
        wait(0.5);
    }

    /// From now on, until a restart.
    void stopInterfering() {
        _pInterference->clear();
        HttpClient::getInstance().setInterceptor({});
    }

    /// The orders that the sandbox has from that account, stored or being stored; the first account's by default.
    std::size_t ordersStored(std::size_t account = 0) {
        return sandbox().withdrawals(sandbox().userIds()[account]).size();
    }

    /// The state of each withdrawal request that the save keeps: "open" while its outcome is unknown, "accepted" for
    /// one taken and not listed yet, "failed" for one that still takes a late order.
    std::vector<std::string> requestsKept() {
        std::vector<std::string> states;
        const auto ledger = transformStrToTable(saved("withdrawalLedger"));
        for (const Value& claim : ledger.value_or(Table())["claims"].asTable().items())
            states.push_back(claim["state"].asText());
        return states;
    }
    bool hasOpenRequest() { return std::ranges::count(requestsKept(), "open") > 0; }

    /// Asks for the orders anew, as the history does.
    void readOrders() {
        open("WithdrawalHistory");
        back();
        wait(0.5);
    }

    /// A $50 request whose reply is lost, and whose order the backend lists only after the list that the book asks a
    /// minute later, which judges the request failed.
    void requestAnOrderListedAfterTheMinuteOfDoubt() {
        sandbox().setOrderStoringDelay(kDoubtSeconds + 15);
        choose("Button_12");
        interfere("PUT", HttpInterception::loseReply());
        submit();
        stopInterfering();
        wait(kDoubtSeconds + 1);
        readOrders();
    }

    /// Until the next for the same method, or a restart.
    void interfere(const std::string& method, HttpInterception interception) {
        _pInterference->byMethod[method] = std::move(interception);
        intercept();
    }
    /// The same for the order lists, but only those asked once a request has gone out since: not the list that a
    /// request asks for before it leaves.
    void interfereAfterTheRequest(HttpInterception interception) {
        _pInterference->listsAfter = std::move(interception);
        _pInterference->hasRequestGone = false;
        intercept();
    }

private:
    struct Interference {
        std::map<std::string, HttpInterception> byMethod;
        std::optional<HttpInterception> listsAfter;
        bool hasRequestGone = false;

        void clear() { *this = {}; }
        HttpInterception of(const HttpRequest& request) {
            if (!request.path().starts_with("/qv/withdraw")) return {};
            if (request.method == "PUT") hasRequestGone = true;
            if (request.method == "POST" && listsAfter && hasRequestGone) return *listsAfter;
            const auto found = byMethod.find(request.method);
            return found != byMethod.end() ? found->second : HttpInterception();
        }
    };

    void intercept() {
        // Shared, since the game's shutdown at the end of the test still asks it once this fixture's members are gone.
        HttpClient::getInstance().setInterceptor(
            [interference = _pInterference](const HttpRequest& request) { return interference->of(request); });
    }

    std::shared_ptr<Interference> _pInterference = std::make_shared<Interference>();
    Owner _tElsewhere;
};

}  // namespace qm
