#pragma once

#include <map>
#include <memory>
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
        _pInterceptions->clear();
        startAtHome();
        wait(0.5);
    }

    /// From now on, until a restart.
    void stopInterfering() {
        _pInterceptions->clear();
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
        (*_pInterceptions)[method] = std::move(interception);
        // Shared, since the game's shutdown at the end of the test still asks them once this fixture's members are
        // gone.
        HttpClient::getInstance().setInterceptor([interceptions = _pInterceptions](const HttpRequest& request) {
            const auto found = interceptions->find(request.method);
            return found != interceptions->end() && request.path().starts_with("/qv/withdraw") ? found->second
                                                                                               : HttpInterception();
        });
    }

private:
    std::shared_ptr<std::map<std::string, HttpInterception>> _pInterceptions =
        std::make_shared<std::map<std::string, HttpInterception>>();
    Owner _tElsewhere;
};

}  // namespace qm
