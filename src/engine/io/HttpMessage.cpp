/*
 * Reads what callers need out of raw HTTP messages: the value of a header, the path of an address,
 * and bodies as a Value. Nothing here fails outright, since each lookup or decoding has a fallback
 * for input that lacks the part or cannot be parsed.
 */
#include "engine/io/HttpMessage.h"

#include <algorithm>
#include <cctype>

#include "base/Json.h"
#include "engine/io/Protobuf.h"

namespace qm {
namespace {

bool equalIgnoringCase(std::string_view left, std::string_view right) {
    return std::ranges::equal(left, right,
                              [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

Value decodeBody(const std::string& body, const std::string& messageName) {
    if (body.empty()) return {};
    const bool isMessage = !messageName.empty() && Protobuf::exists();
    const auto decoded = isMessage ? Protobuf::getInstance().decode(messageName, body) : parseJson(body);
    // A body that does not decode, either as the named message or as JSON, comes back as its raw
    // text.
    return decoded.value_or(body);
}

}  // namespace

std::string headerValue(const HttpHeaders& headers, std::string_view name) {
    std::string joined;
    for (const auto& header : headers) {
        if (!equalIgnoringCase(header.name, name)) continue;
        if (!joined.empty()) joined += ',';
        joined += header.value;
    }
    return joined;
}

std::string HttpRequest::path() const {
    const auto scheme = url.find("://");
    const auto slash = url.find('/', scheme == std::string::npos ? 0 : scheme + 3);
    return slash == std::string::npos ? "/" : url.substr(slash);
}

Value HttpReply::json() const { return parseJson(body).value_or(Value()); }

Value HttpExchange::decodedRequest() const { return decodeBody(request.body, request.bodyMessage); }

Value HttpExchange::decodedReply() const { return decodeBody(reply.body, request.replyMessage); }

}  // namespace qm
