#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "base/Value.h"
#include "sandbox/Config.h"
#include "sandbox/Database.h"

namespace qm {
class MessageCodec;
}

namespace qm::sandbox {

enum Status {
    kOk = 200,
    kBadRequest = 400,
    kUnauthorized = 401,
    kNotFound = 404,
    kWrongMethod = 405,
    kConflict = 409,
    kServerError = 500,
};

struct Request {
    std::string method;
    std::string path;  ///< Without the query.
    std::string cookies;
    std::string body;
};

struct Response {
    Status status = kOk;
    std::string contentType;
    std::string body;
    std::string cookie;  ///< The value of a Set-Cookie header, or empty.
};

/// What a handler works with. A handler has the sandbox to itself, and its writes are kept only if it answers kOk.
struct Call {
    const Request& request;
    Database& db;
    Config& config;
    const MessageCodec& codec;
    const std::string& baseUrl;
    std::int64_t nowMillis;
    std::int64_t userId = 0;  ///< Whose session cookie came, on the paths that need one.

    std::int64_t now() const { return nowMillis / 1000; }
    /// The body, if it is a JSON object; otherwise nil.
    Value object() const;
};

Response jsonResponse(const Value& body);
/// {"code": 200} and the given members.
Response success(Table members = {});
Response refusal(Status status, std::string_view reason);

/// Whether it is a number that a balance, a count or a reward could be.
bool isAmount(const Value& value);

}  // namespace qm::sandbox
