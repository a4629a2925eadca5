#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/TableText.h"
#include "data/Settings.h"
#include "engine/io/HttpClient.h"
#include "player/net/AccountClient.h"
#include "sandbox/Sandbox.h"
#include "screens/cashout/RequestDialogSteps.h"
#include "support/game/GameTest.h"

namespace qm {

/// A player with $120 and 6500 brilliance at home, who may cash out from the first level.
class WithdrawalTest : public RequestDialogSteps<GameTest> {
protected:
    /// The game shuts down once this fixture's members are gone, so its last requests must not meet the interceptor.
    ~WithdrawalTest() override {
        if (HttpClient::exists()) HttpClient::getInstance().setInterceptor({});
    }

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
        AccountClient::getInstance().GameRequest(
            "PUT", settings().withdrawalUrl,
            Table{{"wd_note", note}, {"wd_type", 1}, {"account", "b@example.org"}, {"amount", amount}}, {});
        wait(0.5);
    }

    /// Quits, or is killed, and starts the game again on the same save, where nothing interferes.
    void restart(bool isKilled = false) {
        isKilled ? kill() : quit();
        _tInterceptions.clear();
        startAtHome();
        wait(0.5);
    }

    /// From now on, until a restart.
    void stopInterfering() {
        _tInterceptions.clear();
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

    /// Until the next for the same method, or a restart.
    void interfere(const std::string& method, HttpInterception interception) {
        _tInterceptions[method] = std::move(interception);
        HttpClient::getInstance().setInterceptor([this](const HttpRequest& request) {
            const auto found = _tInterceptions.find(request.method);
            return found != _tInterceptions.end() && request.path().starts_with("/qv/withdraw") ? found->second
                                                                                                : HttpInterception();
        });
    }

private:
    std::map<std::string, HttpInterception> _tInterceptions;
};

}  // namespace qm
