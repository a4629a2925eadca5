// WithdrawalBook: its record in the save, and those of the versions before.

#include "base/Log.h"
#include "player/money/WithdrawalBook.h"
#include "player/save/SaveManager.h"
#include "player/save/SavedValues.h"

namespace qm {
namespace {

/// {"claims": [{user, id, wd_note, amount, brillianceNum, state, reply, since, baseline}],
///  "known": {user: [[wd_note, amount, apply_ts], ...]}}.
constexpr char kKey[] = "withdrawalLedger";
/// What the versions before kept: a list of requests with the `apply_ts` of the orders of their kind known before them,
/// and before that a single request that named no account.
constexpr char kListKey[] = "sentWithdrawals";
constexpr char kSingleKey[] = "sentWithdrawal";

constexpr const char* kStateNames[] = {"open", "accepted", "failed"};
constexpr const char* kReplyNames[] = {"due", "unknown"};

template <class Enum, std::size_t N>
Enum enumNamed(const std::string& name, const char* const (&names)[N], Enum fallback) {
    for (std::size_t i = 0; i < N; ++i) {
        if (name == names[i]) return static_cast<Enum>(i);
    }
    return fallback;
}

template <class Enum, std::size_t N>
const char* nameOf(Enum value, const char* const (&names)[N]) {
    return names[static_cast<std::size_t>(value)];
}

Value markValue(const OrderMark& mark) { return Table::list({mark.note, mark.amount, mark.applied}); }

OrderMark markOf(const Value& saved) { return {saved[1].asText(), saved[2].asNumber(), saved[3].asInt64()}; }

}  // namespace

void WithdrawalBook::save() const {
    if (!_bLoaded) return;
    Table claims = Table::list();
    for (const Claim& claim : _tClaims) {
        claims.append(Table{{"user", claim.userId},
                            {"id", claim.id},
                            {"wd_note", claim.ask.wd_note},
                            {"amount", claim.ask.amount},
                            {"brillianceNum", claim.ask.brillianceNum},
                            {"state", nameOf(claim.state, kStateNames)},
                            {"reply", nameOf(claim.reply, kReplyNames)},
                            {"since", claim.since},
                            {"baseline", claim.hasBaseline ? 1 : 0}});
    }
    Table known;
    for (const auto& [userId, marks] : _tKnown) {
        Table list = Table::list();
        for (const OrderMark& mark : marks) list.append(markValue(mark));
        if (!userId.empty()) known.set(userId, list);
    }
    saveTable(kKey, Table{{"claims", claims}, {"known", known}});
}

void WithdrawalBook::load() const {
    // Before the save is loaded there is nothing to read it by, and nothing may be written over it.
    if (_bLoaded || !SaveManager::getInstance().isLoaded()) return;
    _bLoaded = true;
    const Value saved = getSavedTable(kKey);
    for (const Value& record : saved["claims"].asTable().items()) {
        Claim claim{record["user"].toText(),
                    record["id"].asInt64(),
                    {record["wd_note"].asText(), record["amount"].asNumber(), record["brillianceNum"].asInt()}};
        claim.state = enumNamed(record["state"].asText(), kStateNames, State::kOpen);
        // A reply that was due when the game ended can no longer come.
        claim.reply = enumNamed(record["reply"].asText(), kReplyNames, ReplyState::kUnknown);
        if (claim.reply == ReplyState::kDue) claim.reply = ReplyState::kUnknown;
        claim.since = record["since"].asInt64();
        claim.hasBaseline = record["baseline"].asInt(1) == 1;
        if (claim.ask.wd_note.empty() || claim.ask.amount <= 0 || !record["id"].isNumber()) {
            logWarning("a saved withdrawal request is unreadable and is dropped: nothing is taken for it");
            continue;
        }
        _tClaims.push_back(std::move(claim));
    }
    for (const auto& [userId, marks] : saved["known"].asTable()) {
        for (const Value& mark : marks.asTable().items()) _tKnown[userId.text()].push_back(markOf(mark));
    }
    takeOverEarlierRecords();
}

void WithdrawalBook::takeOverEarlierRecords() const {
    if (!findStr(kListKey) && !findStr(kSingleKey)) return;
    std::vector<Value> records = getSavedTable(kListKey).asTable().items();
    if (findStr(kSingleKey)) records.push_back(getSavedTable(kSingleKey));
    for (const Value& record : records) {
        Claim claim{record["userId"].asText(),
                    record["id"].asInt64(record["sentAt"].asInt64()),
                    {record["wd_note"].asText(), record["amount"].asNumber(), record["brillianceNum"].asInt()}};
        const bool isWhole = !claim.ask.wd_note.empty() && claim.ask.amount > 0 && claim.id != 0;
        if (!isWhole || find(claim.id)) {
            logWarning("a saved withdrawal request is unreadable and is dropped: nothing is taken for it");
            continue;
        }
        // Its account's orders of its kind before it, where it kept them; the others are known by the first list.
        claim.hasBaseline = record["known"].isTable() && !claim.userId.empty();
        for (const Value& applied : record["known"].asTable().items()) {
            _tKnown[claim.userId].push_back({claim.ask.wd_note, claim.ask.amount, applied.asInt64(-1)});
        }
        _tClaims.push_back(std::move(claim));
    }
    deleteStr(kListKey);
    deleteStr(kSingleKey);
    save();
}
}  // namespace qm
