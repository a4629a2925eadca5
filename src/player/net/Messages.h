#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Value.h"
#include "data/Types.h"

// The game server's messages, as assets/protocol/ describes them.

namespace qm {

inline constexpr char requestMessageNameGameInfo[] = "quillmere.GameInfo";
inline constexpr char responseMessageNameResult[] = "quillmere.Result";
inline constexpr char requestMessageNameLog[] = "quillmere.LogRequest";
inline constexpr char responseMessageNameLog[] = "quillmere.LogResponse";
inline constexpr char requestMessageNameData[] = "quillmere.GameData";
inline constexpr char requestMessageAdRequest[] = "quillmere.AdRequest";
inline constexpr char responseMessageAdResponse[] = "quillmere.AdResponse";
inline constexpr char requestMessageCoinRequest[] = "quillmere.CoinRequest";
inline constexpr char responseMessageCoinResponse[] = "quillmere.CoinResponse";

/// The `code` of a reply that reports success.
inline constexpr int kServerCodeOk = 200;

/// Once, before the first message is built.
void registProtobuf();

/// The name of the message that answers a request; empty when none does.
std::string_view replyMessageOf(std::string_view requestMessage);

// Each gives the encoded request. Fields that do not fit the message are a fault.

std::string buildGameInfo(std::int64_t uid, const std::string& fid, const std::string& version, std::int64_t syncTime,
                          kType::kNetAct act, const Value& data = {});
std::string buildLog(const std::vector<std::string>& records);
std::string buildADSRequest(const Table& fields);
std::string buildCoinRequest(const Table& fields);
std::string buildGameData(const Table& fields);

}  // namespace qm
