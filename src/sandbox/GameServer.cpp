/*
 * Answers the game server's calls: four take a protobuf body and reply with another, and one
 * returns a setting as plain text. A body that does not decode, or lacks the field it is checked
 * for, is refused before the database is touched. The reply is encoded last, so one that cannot be
 * encoded ends in an error status, and the router's transaction then undoes the rows already
 * written.
 */
#include "sandbox/GameServer.h"

#include "engine/io/Protobuf.h"
#include "sandbox/Sessions.h"

namespace qm::sandbox {
namespace {

constexpr int kKeptLogRecords = 1000;
constexpr std::size_t kLongestLogRecord = 1024;

// The acts of Game.proto that ask for more than a user id.
constexpr int kBindingFacebook = 4;
constexpr int kSwitchFacebook = 5;

Response messageResponse(Call& call, std::string_view name, const Table& fields) {
    auto bytes = call.codec.encode(name, fields);
    if (!bytes) return refusal(kServerError, "the configuration does not fit the message");
    return {kOk, "application/x-protobuf", std::move(*bytes)};
}

Response malformed() { return refusal(kBadRequest, "the body is not the message that this path takes"); }

Response configResponse(Call& call, std::string_view request, std::string_view reply, const std::string& section) {
    const auto fields = call.codec.decode(request, call.request.body);
    // An empty body can be a well-formed protobuf message, so decoding alone does not show that
    // the right message came; a field is asked for as well.
    if (!fields || (*fields)["version"].isNil()) return malformed();
    return messageResponse(call, reply, call.config[section]);
}

/// A record names the device by the id that also logs it in, so only the id's digest is kept.
std::string recordToKeep(std::string record) {
    constexpr std::string_view kIdField = R"("device_id":")";
    if (const auto field = record.find(kIdField); field != record.npos) {
        const auto start = field + kIdField.size();
        // Without a closing quote find() gives npos, the count becomes huge and substr() takes the
        // rest of the record, so a truncated id is digested too.
        const std::string id = record.substr(start, record.find('"', start) - start);
        record.replace(start, id.size(), digestOf(id));
    }
    // Cut only after the replacement, so that the digest is of the id as it was sent.
    return record.substr(0, kLongestLogRecord);
}

// Switching wins over the uid that was sent: if fid "88" is bound to uid 12, a request with uid 30
// and act 5 gets 12. An fid not yet bound falls through and is not bound by a switch. An fid of
// "0" counts as none.
Value settleUid(Database& db, const Value& info) {
    const std::string fid = info["fid"].asText();
    const bool hasFid = !fid.empty() && fid != "0";
    if (hasFid && info["act"] == kSwitchFacebook) {
        const Value bound = db.row("SELECT uid FROM players WHERE fid = ?", {fid})["uid"];
        if (!bound.isNil()) return bound;
    }
    Value uid = info["uid"];
    if (uid.asInt64() <= 0) uid = db.row("INSERT INTO players DEFAULT VALUES RETURNING uid")["uid"];
    if (hasFid && info["act"] == kBindingFacebook) {
        // OR IGNORE skips a row that would break a constraint, so the player still gets a uid when
        // the binding is not made.
        db.change("UPDATE OR IGNORE players SET fid = ? WHERE uid = ?", {fid, uid});
    }
    return uid;
}

}  // namespace

Response syncGameInfo(Call& call) {
    const auto request = call.codec.decode("quillmere.GameInfo", call.request.body);
    if (!request || (*request)["act"].isNil()) return malformed();
    const Table info{
        {"uid", settleUid(call.db, *request)}, {"act", (*request)["act"]}, {"version", call.config["game"]["version"]}};
    return messageResponse(call, "quillmere.Result", {{"code", kOk}, {"serverTime", call.now()}, {"info", info}});
}

Response postLog(Call& call) {
    const auto request = call.codec.decode("quillmere.LogRequest", call.request.body);
    if (!request || (*request)["time"].isNil()) return malformed();
    for (const Value& record : (*request)["data"].asTable().items()) {
        call.db.change("INSERT INTO log (record) VALUES (?)", {recordToKeep(record.asText())});
    }
    // With a highest id of 1500 this deletes up to 500 and keeps 501 to 1500. On an empty table
    // max(id) is NULL, the comparison is never true and nothing is deleted.
    call.db.change("DELETE FROM log WHERE id <= (SELECT max(id) FROM log) - ?", {kKeptLogRecords});
    return messageResponse(call, "quillmere.LogResponse", {{"code", kOk}, {"serverTime", call.now()}});
}

Response getAdConfig(Call& call) { return configResponse(call, "quillmere.AdRequest", "quillmere.AdResponse", "ad"); }

Response getCoinConfig(Call& call) {
    return configResponse(call, "quillmere.CoinRequest", "quillmere.CoinResponse", "coin");
}

Response getRemoveAdsSwitch(Call& call) { return {kOk, "text/plain", call.config["game"]["removeAds"].toText()}; }

}  // namespace qm::sandbox
