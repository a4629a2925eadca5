#include "player/net/BackendReply.h"

#include <utf8.h>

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

/// An object, or an empty list, which is how many backends write an empty record.
bool isRecord(const Value& data) { return data.isTable() && (isJsonObject(data) || data.asTable().empty()); }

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
        case ReplyForm::kLogin: return isJsonObject(body["data"]) && !body["data"].asTable().empty();
        case ReplyForm::kUserGameData: return isRecord(body["data"]);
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

Value replyJson(const HttpReply& reply) { return parseJson(mendedText(reply.body)).value_or(Value()); }

BackendReply readReply(ReplyForm form, const HttpReply& reply) {
    const JsonNulls nulls = form == ReplyForm::kOrderList ? JsonNulls::kKeep : JsonNulls::kDrop;
    BackendReply read{false, parseJson(mendedText(reply.body), nullptr, nulls).value_or(Value())};
    read.isAccepted = reply.ok() && takesBody(form, read.body);
    // Whoever applies the record finds an object, so an empty list is that empty object.
    if (form == ReplyForm::kUserGameData && read.isAccepted && !isJsonObject(read.data()))
        read.body = Table(read.body.asTable()).set("data", Table());
    return read;
}

}  // namespace qm
