#include "player/net/BalanceReport.h"

#include <algorithm>

#include "base/Log.h"
#include "player/save/SavedValues.h"

namespace qm {
namespace {

/// {"user": the account, "report": the JSON of the report owed, "untold": dollars}.
constexpr char kSavedKey[] = "balanceReport";

Table saved() { return getSavedTable(kSavedKey).asTable(); }

void store(Table state) { saveTable(kSavedKey, state); }

}  // namespace

std::string BalanceReport::owed() const { return saved()["report"].asText(); }

void BalanceReport::owe(const std::string& report) { store(saved().set("report", report)); }

void BalanceReport::noteMoneyTaken(double dollars) {
    if (dollars > 0) store(saved().set("untold", untold() + dollars));
}

double BalanceReport::untold() const { return amountOf(saved()["untold"]); }

void BalanceReport::taken(const std::string& report, double told) {
    Table state = saved();
    state.set("untold", std::max(untold() - told, 0.0));
    if (state["report"].asText() == report) state.set("report", {});
    store(state);
}

double BalanceReport::untoldFor(const std::string& userId) const {
    const std::string owner = saved()["user"].asText();
    // Before the first login that kept an owner, the reports went to the session's account: the one logging in.
    return owner.empty() || owner == userId ? untold() : 0;
}

void BalanceReport::adopt(const std::string& userId) {
    const Table state = saved();
    const std::string owner = state["user"].asText();
    if (owner == userId) return;
    if (!owner.empty() && (!state["report"].isNil() || untold() > 0)) {
        logWarning("a balance report for another account was dropped: this one is signed in now");
    }
    store(owner.empty() ? Table(state).set("user", userId) : Table{{"user", userId}});
}

}  // namespace qm
