/*
 * Encodes the game server's requests and tells which message answers each. The build functions
 * name a message and its fields and leave the encoding to build, which uses the shared Protobuf
 * instance; registProtobuf must have given that instance the descriptions first.
 */
#include "player/net/Messages.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "engine/io/Protobuf.h"

namespace qm {
namespace {

// Pairs of request and reply. requestMessageNameData has no row, so replyMessageOf gives an empty
// name for it.
constexpr std::pair<std::string_view, std::string_view> kReplies[] = {
    {requestMessageNameGameInfo, responseMessageNameResult},
    {requestMessageNameLog, responseMessageNameLog},
    {requestMessageAdRequest, responseMessageAdResponse},
    {requestMessageCoinRequest, responseMessageCoinResponse},
};

// When the encoding fails, the fault is reported and the caller gets an empty string, so an empty
// buffer is what marks the failure to it.
std::string build(std::string_view message, const Table& fields) {
    const auto bytes = Protobuf::getInstance().encode(message, fields);
    if (!bytes) reportFault("the message {} cannot be built from its fields", message);
    return bytes.value_or("");
}

}  // namespace

void registProtobuf() {
    for (const char* file : {"Game.pb", "GameLog.pb", "Ad.pb", "Gold.pb"}) Protobuf::getInstance().registerFile(file);
}

std::string_view replyMessageOf(std::string_view requestMessage) {
    for (const auto& [request, reply] : kReplies) {
        // The views compare by content, and the name returned refers to a constant, so it stays
        // valid after the call.
        if (request == requestMessage) return reply;
    }
    return {};
}

std::string buildGameInfo(std::int64_t uid, const std::string& fid, const std::string& version, std::int64_t syncTime,
                          kType::kNetAct act, const Value& data) {
    return build(
        requestMessageNameGameInfo,
        {{"uid", uid}, {"fid", fid}, {"version", version}, {"syncTime", syncTime}, {"act", act}, {"data", data}});
}

std::string buildLog(const std::vector<std::string>& records) {
    // The time is taken once, as the message is built, and covers the whole batch of records.
    return build(requestMessageNameLog, {{"time", Clock::getInstance().now()}, {"data", Table::listOf(records)}});
}

std::string buildADSRequest(const Table& fields) { return build(requestMessageAdRequest, fields); }

std::string buildCoinRequest(const Table& fields) { return build(requestMessageCoinRequest, fields); }

std::string buildGameData(const Table& fields) { return build(requestMessageNameData, fields); }

}  // namespace qm
