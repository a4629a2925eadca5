#include "player/net/BackendReply.h"

#include <utf8.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>

#include "base/Json.h"
#include "base/Strings.h"

namespace qm {
namespace {

std::optional<double> codeOf(const Value& body) {
    const Value code = isJsonObject(body) ? numberOf(body["code"]) : Value();
    return code.isNil() ? std::nullopt : std::optional(code.asNumber());
}

/// A list, or one of the ways of writing none: missing, null, or an empty object.
bool isListOrNone(const Value& data) {
    return data.isNil() || isJsonNull(data) || (data.isTable() && (data.asTable().isList() || data.asTable().empty()));
}

/// An object, or an empty list, which is how many backends write an empty record, as an object; nil otherwise.
Value asRecord(const Value& data) {
    if (isJsonObject(data)) return data;
    return data.isTable() && data.asTable().empty() ? Value(Table()) : Value();
}

/// The user game data of a body; nil when it holds none. A backend that stores the upload as it came may give it back
/// as JSON text, and one that has none for a new account writes it as nothing at all, beside a `code` of 200.
Value recordOf(const Value& body) {
    const Value& data = body["data"];
    if (const Value record = asRecord(data); !record.isNil()) return record;
    if (const Value record = asRecord(parseJson(data.asText()).value_or(Value())); !record.isNil()) return record;
    const bool isNone = data.isNil() || data == "";
    return isNone && codeOf(body) == 200 ? Value(Table()) : Value();
}

/// The whole number that a key spells in digits alone, such as "0" or "12".
std::optional<std::uint64_t> positionOf(const Key& key) {
    const std::string text = key.text();
    std::uint64_t position = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), position);
    return error == std::errc() && end == text.data() + text.size() && !text.empty() ? std::optional(position)
                                                                                     : std::nullopt;
}

/// Each row with the ids that it has read as ids (idOf), so that a long one keeps its digits.
Value withIdsAsText(const Value& list, std::initializer_list<const char*> fields) {
    if (!list.isTable() || !list.asTable().isList()) return list;
    Table rows = Table::list();
    for (const Value& row : list.asTable().items()) {
        if (!isJsonObject(row)) {
            rows.append(row);
            continue;
        }
        Table read = row.asTable();
        for (const char* field : fields) {
            if (row[field].isNumber() || row[field].isText()) read.set(field, idOf(row[field]));
        }
        rows.append(std::move(read));
    }
    return rows;
}

/// The body with that `data`; a body that is no object stays as it is.
Value withData(const Value& body, const Value& data) {
    if (!isJsonObject(body)) return body;
    return Table(body.asTable()).set("data", data);
}

}  // namespace

bool takesBody(ReplyForm form, const Value& body) {
    const auto code = codeOf(body);
    switch (form) {
        case ReplyForm::kMoneyRequest: return code == 200;
        // A report's reply is read no further, so only a code that is there, and no spelling of 200, tells a failure.
        case ReplyForm::kReport: return !isJsonObject(body) || body["code"].isNil() || code == 200;
        case ReplyForm::kOrderList: return code == 200 && isListOrNone(body["data"]);
        case ReplyForm::kInvitationList:
            return isJsonObject(body) && (body["code"].isNil() || code == 200) && isListOrNone(body["data"]);
        case ReplyForm::kLogin: return isJsonObject(body["data"]) && !idOf(body["data"]["user_id"]).empty();
        case ReplyForm::kUserGameData: return !recordOf(body).isNil();
    }
    return false;
}

bool isJsonObject(const Value& body) { return body.isTable() && !body.asTable().isList(); }

std::string mendedText(std::string_view text) {
    std::string mended;
    mended.reserve(text.size());
    for (auto start = text.begin(); start != text.end();) {
        const auto stray = utf8::find_invalid(start, text.end());
        mended.append(start, stray);
        if (stray == text.end()) break;
        utf8::append(static_cast<unsigned char>(*stray), std::back_inserter(mended));
        start = stray + 1;
    }
    return mended;
}

Value listOf(const Value& data) {
    if (!isJsonObject(data)) return data;
    std::vector<std::pair<std::uint64_t, Value>> rows;
    for (const auto& [key, row] : data.asTable()) {
        const auto position = positionOf(key);
        if (!position) return data;
        rows.emplace_back(*position, row);
    }
    std::ranges::sort(rows, {}, &std::pair<std::uint64_t, Value>::first);
    // "1" and "01" would be one place twice, which no list has.
    if (std::ranges::adjacent_find(rows, {}, &std::pair<std::uint64_t, Value>::first) != rows.end()) return data;
    Table list = Table::list();
    for (auto& [position, row] : rows) list.append(std::move(row));
    return list;
}

Value leaderboardOf(const HttpReply& reply) {
    return reply.ok() ? withIdsAsText(listOf(replyJson(reply)["data"]), {"user_id"}) : Value();
}

Value replyJson(const HttpReply& reply) { return parseJson(mendedText(reply.body)).value_or(Value()); }

BackendReply readReply(ReplyForm form, const HttpReply& reply) {
    const JsonNulls nulls = form == ReplyForm::kOrderList ? JsonNulls::kKeep : JsonNulls::kDrop;
    BackendReply read{false, parseJson(mendedText(reply.body), nullptr, nulls).value_or(Value())};
    if (form == ReplyForm::kOrderList) read.body = withData(read.body, listOf(read.data()));
    if (form == ReplyForm::kInvitationList)
        read.body = withData(read.body, withIdsAsText(listOf(read.data()), {"id", "invitee_id"}));
    read.isAccepted = reply.ok() && takesBody(form, read.body);
    // Whoever applies the record finds an object, whichever of its forms the backend wrote.
    if (form == ReplyForm::kUserGameData && read.isAccepted) read.body = withData(read.body, recordOf(read.body));
    return read;
}

}  // namespace qm
