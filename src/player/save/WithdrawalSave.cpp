/*
 * Holds withdrawal requests until their outcome is known, as a list in memory with a copy under
 * one key. Every change to a request edits the list and then writes all of it again, while reply
 * states, send times and order lists stay in memory. An id finds one request, and a userId finds
 * the one place that an account has. Loading rebuilds the list, adds the record under the earlier
 * key, and only then drops run data whose request is gone.
 */
#include "player/save/WithdrawalSave.h"

#include <algorithm>

#include "base/Log.h"
#include "player/save/SavedValues.h"

namespace qm {
namespace {

constexpr char kKey[] = "sentWithdrawals";
/// The version before kept one request, without its account or the orders known before it.
constexpr char kEarlierKey[] = "sentWithdrawal";

Table tableOf(const SentWithdrawal& sent) {
    Table table{{"wd_note", sent.wd_note}, {"amount", sent.amount}, {"brillianceNum", sent.brillianceNum},
                {"userId", sent.userId},   {"id", sent.id},         {"answered", sent.isAnswered ? 1 : 0}};
    // Left out when nothing is known, so that a missing list and an empty one stay distinct after
    // a load.
    if (sent.knownOrders) table.set("known", Table::listOf(*sent.knownOrders));
    return table;
}

/// Nothing when it names no order that could be taken.
std::optional<SentWithdrawal> readSentWithdrawal(const Value& saved, const Value& id) {
    // The id comes in separately because the two formats keep it under different names, "id" and
    // "sentAt".
    SentWithdrawal sent{saved["wd_note"].asText(), saved["amount"].asNumber(), saved["brillianceNum"].asInt(),
                        saved["userId"].asText(), id.asInt64()};
    // Requests are found by their id, so a record without a numeric one could not be settled or
    // forgotten reliably.
    if (sent.wd_note.empty() || sent.amount <= 0 || !id.isNumber()) return std::nullopt;
    if (const Value& known = saved["known"]; known.isTable()) {
        sent.knownOrders.emplace();
        // An entry that is no number becomes -1 instead of being skipped, so the list keeps its
        // length.
        for (const Value& applied : known.asTable().items()) sent.knownOrders->push_back(applied.asInt64(-1));
    }
    sent.isAnswered = saved["answered"].asInt() == 1;
    return sent;
}

}  // namespace

const SentWithdrawal* WithdrawalSave::sentWithdrawalOf(std::string_view userId) const {
    // A record taken over from the earlier key has an empty userId, and an empty question would
    // match it.
    if (userId.empty()) return nullptr;
    const auto found = std::ranges::find(_tSentWithdrawals, userId, &SentWithdrawal::userId);
    return found == _tSentWithdrawals.end() ? nullptr : &*found;
}

// The pointer leads into the vector, so it holds only until a request is added or removed.
SentWithdrawal* WithdrawalSave::findSent(std::int64_t id) {
    const auto found = std::ranges::find(_tSentWithdrawals, id, &SentWithdrawal::id);
    return found == _tSentWithdrawals.end() ? nullptr : &*found;
}

const SentWithdrawal* WithdrawalSave::findSent(std::int64_t id) const {
    // The other overload only searches, so casting const away changes nothing.
    return const_cast<WithdrawalSave*>(this)->findSent(id);
}

bool WithdrawalSave::isWithdrawalReplyDue(const SentWithdrawal& sent) const {
    const auto found = _tInThisRun.find(sent.id);
    // Both tests are needed: when a newer request replaces one of the same account, the old one's
    // run entry stays until the next load with its reply still marked as due.
    return isWithdrawalUnsettled(sent) && found != _tInThisRun.end() && found->second.isReplyDue;
}

double WithdrawalSave::getWithdrawalSentRunSeconds(const SentWithdrawal& sent) const {
    const auto found = _tInThisRun.find(sent.id);
    return found == _tInThisRun.end() ? 0 : found->second.sentRunSeconds;
}

void WithdrawalSave::saveSentWithdrawal(SentWithdrawal request, double runSeconds) {
    // Makes room first, which keeps each account at one request at most.
    std::erase_if(_tSentWithdrawals, [&](const SentWithdrawal& sent) { return sent.userId == request.userId; });
    // This and the next line read the request, so they must come before it is moved into the list.
    _tInThisRun[request.id] = {true, runSeconds};
    _tLastOrderLists.erase(request.userId);
    ++_nSent;
    _tSentWithdrawals.push_back(std::move(request));
    saveSentWithdrawals();
}

void WithdrawalSave::setWithdrawalReplyHeard(const SentWithdrawal& sent, bool isAnswered) {
    // A request sent before this run has no entry yet. This makes one with 0 seconds, the same
    // answer that getWithdrawalSentRunSeconds gives without an entry.
    _tInThisRun[sent.id].isReplyDue = false;
    SentWithdrawal* kept = findSent(sent.id);
    // Writes only when the answer differs from the one kept, so hearing the same thing twice costs
    // no save.
    if (!kept || kept->isAnswered == isAnswered) return;
    kept->isAnswered = isAnswered;
    saveSentWithdrawals();
}

void WithdrawalSave::adoptSentWithdrawal(const SentWithdrawal& sent, const std::string& userId) {
    SentWithdrawal* kept = findSent(sent.id);
    // Refuses a request that has an account already, and an account that has a request already,
    // since either would break the rule of one for each.
    if (!kept || !kept->userId.empty() || sentWithdrawalOf(userId)) return;
    kept->userId = userId;
    saveSentWithdrawals();
}

void WithdrawalSave::forgetSentWithdrawal(const SentWithdrawal& sent) {
    _tInThisRun.erase(sent.id);
    // Forgetting a request that is no longer listed writes nothing.
    if (std::erase_if(_tSentWithdrawals, [&](const SentWithdrawal& kept) { return kept.id == sent.id; }) > 0)
        saveSentWithdrawals();
}

const std::vector<Value>* WithdrawalSave::getLastOrderList(const std::string& userId) const {
    const auto found = _tLastOrderLists.find(userId);
    return found == _tLastOrderLists.end() ? nullptr : &found->second;
}

void WithdrawalSave::setLastOrderList(const std::string& userId, std::vector<Value> orders) {
    if (!userId.empty()) _tLastOrderLists[userId] = std::move(orders);
}

void WithdrawalSave::saveSentWithdrawals() {
    // The key goes away with the last request, so the next load finds nothing to parse.
    if (_tSentWithdrawals.empty()) return deleteStr(kKey);
    Table list = Table::list();
    for (const SentWithdrawal& sent : _tSentWithdrawals) list.append(tableOf(sent));
    saveTable(kKey, list);
}

void WithdrawalSave::loadWithdrawal() {
    // A load may come in the middle of a run, for a switch of language; the save holds the same records then, and
    // what this run knows of them stays.
    _tSentWithdrawals.clear();
    if (findStr(kKey)) {
        const Value saved = getSavedTable(kKey);
        for (const Value& record : saved.asTable().items()) {
            if (auto sent = readSentWithdrawal(record, record["id"])) _tSentWithdrawals.push_back(std::move(*sent));
        }
        // Compares what was read with what was saved: if three records were saved and two could be
        // read, the two are written back, so the warning does not return at the next load.
        if (std::ssize(_tSentWithdrawals) != saved.asTable().length() || !saved.asTable().isList()) {
            logWarning("a saved withdrawal request is unreadable and is dropped: nothing is taken for it");
            saveSentWithdrawals();
        }
    }
    // Must follow the loop above, because it adds to the list and checks it for records without an
    // account.
    takeOverEarlierRecord();
    std::erase_if(_tInThisRun, [this](const auto& entry) { return !findSent(entry.first); });
}

void WithdrawalSave::takeOverEarlierRecord() {
    if (!findStr(kEarlierKey)) return;
    const Value saved = getSavedTable(kEarlierKey);
    // Deleted before it is read, so an unreadable record is reported once and not tried again.
    deleteStr(kEarlierKey);
    auto sent = readSentWithdrawal(saved, saved["sentAt"]);
    if (!sent) return logWarning("the saved withdrawal request is unreadable and is dropped: nothing is taken for it");
    // Its account is not known, so it must not stand beside a request of any account: one would be a second order.
    sent->userId.clear();
    sent->knownOrders.reset();
    std::erase_if(_tSentWithdrawals, [](const SentWithdrawal& kept) { return kept.userId.empty(); });
    _tSentWithdrawals.push_back(std::move(*sent));
    saveSentWithdrawals();
}

}  // namespace qm
