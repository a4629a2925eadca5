// WithdrawalBook: its record in the save, and those of the versions before.

#include <algorithm>

#include "base/Log.h"
#include "base/Strings.h"
#include "base/TableText.h"
#include "player/money/BookRecord.h"
#include "player/money/WithdrawalBook.h"

namespace qm {
namespace {

/// What the versions before kept: a list of requests with the `apply_ts` of the orders of their kind known before them,
/// and before that a single request that named no account.
constexpr char kListKey[] = "sentWithdrawals";
constexpr char kSingleKey[] = "sentWithdrawal";

constexpr char kUnreadable[] = "a saved withdrawal request is unreadable and is dropped: nothing is taken for it";

/// Of the book's own states, which are private to it.
template <class State>
constexpr SavedNames<State, 3> kStateNames{
    {{State::kOpen, "open"}, {State::kAccepted, "accepted"}, {State::kFailed, "failed"}}};

Value markValue(const OrderMark& mark) { return Table::list({mark.note, mark.amount, mark.applied}); }

/// An order time saved as the backend wrote it, before order times were read in seconds whatever their unit.
std::int64_t savedTimeOf(const Value& saved, std::int64_t fallback = 0) {
    return epochSecondsOf(saved).asInt64(fallback);
}

OrderMark markOf(const Value& saved) { return {saved[1].asText(), saved[2].asNumber(), savedTimeOf(saved[3])}; }

/// The records of a key of the versions before; a record that cannot be read is one that is not whole.
std::vector<Value> earlierRecords(const std::optional<std::string>& text, bool isList) {
    if (!text) return {};
    const Value records = transformStrToTable(*text).value_or(Table());
    return isList ? records.asTable().items() : std::vector<Value>{records};
}

}  // namespace

/// {"claims": [{user, id, wd_note, amount, brillianceNum, state, since, baseline}]; a reply that was due when the game
/// ended can no longer come, so every request is read as one whose reply told nothing.
///  "known": {user: [[wd_note, amount, apply_ts], ...]}}.
const char WithdrawalBook::kRecordKey[] = "withdrawalLedger";

void WithdrawalBook::save() {
    Table requests = Table::list();
    for (const Request& request : _tRequests) {
        requests.append(Table{{"user", request.userId},
                              {"id", request.id},
                              {"wd_note", request.asked.wd_note},
                              {"amount", request.asked.amount},
                              {"brillianceNum", request.asked.brillianceNum},
                              {"state", savedName(kStateNames<State>, request.state)},
                              {"since", request.since},
                              {"baseline", request.hasBaseline ? 1 : 0}});
    }
    Table known;
    for (const auto& [userId, marks] : _tKnown) {
        Table list = Table::list();
        for (const OrderMark& mark : marks) list.append(markValue(mark));
        if (!userId.empty()) known.set(userId, list);
    }
    _tRecord.write(Table{{"claims", requests}, {"known", known}});
}

void WithdrawalBook::readRecord() {
    if (!_tRecord.readsNow()) return;
    const Value saved = _tRecord.read();
    for (const Value& record : saved["claims"].asTable().items()) {
        Request request{record["user"].toText(),
                        record["id"].asInt64(),
                        {record["wd_note"].asText(), record["amount"].asNumber(), record["brillianceNum"].asInt()}};
        request.state = valueNamed(kStateNames<State>, record["state"].asText()).value_or(State::kOpen);
        request.since = record["since"].asInt64();
        request.hasBaseline = record["baseline"].asInt(1) == 1;
        if (request.asked.wd_note.empty() || request.asked.amount <= 0 || !record["id"].isNumber()) {
            logWarning(kUnreadable);
            continue;
        }
        keep(std::move(request));
    }
    for (const auto& [userId, marks] : saved["known"].asTable()) {
        for (const Value& mark : marks.asTable().items()) _tKnown[userId.text()].push_back(markOf(mark));
    }
    takeOverEarlierRecords();
    judge();
}

void WithdrawalBook::keep(Request request) {
    while (std::ranges::find(_tRequests, request.id, &Request::id) != _tRequests.end()) ++request.id;
    _tRequests.push_back(std::move(request));
}

void WithdrawalBook::takeOverEarlierRecords() {
    const auto list = _tRecord.takeOverText(kListKey);
    const auto single = _tRecord.takeOverText(kSingleKey);
    if (!list && !single) return;
    std::vector<Value> records = earlierRecords(list, true);
    std::ranges::copy(earlierRecords(single, false), std::back_inserter(records));
    for (const Value& record : records) {
        Request request{record["userId"].asText(),
                        record["id"].asInt64(record["sentAt"].asInt64()),
                        {record["wd_note"].asText(), record["amount"].asNumber(), record["brillianceNum"].asInt()}};
        const bool isWhole = !request.asked.wd_note.empty() && request.asked.amount > 0 && request.id != 0;
        if (!isWhole || find(request.id)) {
            logWarning(kUnreadable);
            continue;
        }
        // Its account's orders of its kind before it, where it kept them; the others are known by the first list.
        request.hasBaseline = record["known"].isTable() && !request.userId.empty();
        for (const Value& applied : record["known"].asTable().items()) {
            _tKnown[request.userId].push_back({request.asked.wd_note, request.asked.amount, savedTimeOf(applied, -1)});
        }
        _tRequests.push_back(std::move(request));
    }
    save();
}
}  // namespace qm
