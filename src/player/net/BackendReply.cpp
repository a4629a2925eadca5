#include "player/net/BackendReply.h"

#include <utf8.h>

#include <optional>

#include "base/Json.h"

namespace qm {
namespace {

std::optional<double> codeOf(const Value& body) {
    if (!isJsonObject(body) || !body["code"].isNumber()) return std::nullopt;
    return body["code"].asNumber();
}

/// `orEmpty`: an empty object counts as an empty list.
bool isListOrNone(const Value& data, bool orEmpty = false) {
    return data.isNil() || (data.isTable() && (data.asTable().isList() || (orEmpty && data.asTable().empty())));
}

}  // namespace

bool takesBody(ReplyForm form, const Value& body) {
    const auto code = codeOf(body);
    switch (form) {
        case ReplyForm::kMoneyRequest: return code == 200;
        case ReplyForm::kReport: return !code || *code == 200;
        case ReplyForm::kOrderList: return code == 200 && isListOrNone(body["data"]);
        case ReplyForm::kInvitationList:
            return isJsonObject(body) && (body["code"].isNil() || code == 200) && isListOrNone(body["data"], true);
        case ReplyForm::kLogin: return isJsonObject(body["data"]) && !body["data"].asTable().empty();
        case ReplyForm::kUserGameData: return isJsonObject(body["data"]);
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
    // The record is the game's own upload, so a stray byte in it is no name of the backend's to mend.
    const std::string body = form == ReplyForm::kUserGameData ? reply.body : mendedText(reply.body);
    BackendReply read{false, parseJson(body, nullptr, nulls).value_or(Value())};
    read.isAccepted = reply.ok() && takesBody(form, read.body);
    return read;
}

}  // namespace qm
