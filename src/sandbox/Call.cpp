/*
 * Reads a request's JSON body and builds the JSON replies, which repeat their status as `code`,
 * except for a bare jsonResponse.
 */
#include "sandbox/Call.h"

#include "base/Json.h"

namespace qm::sandbox {
namespace {

constexpr double kLargestAmount = 1e15;

}  // namespace

Value Call::object() const {
    const Value body = parseJson(request.body).value_or(Value());
    return body.isTable() && !body.asTable().isList() ? body : Value();
}

Response jsonResponse(const Value& body) { return {kOk, "application/json", toJson(body)}; }

// Set last, so it replaces any `code` among the members.
Response success(Table members) { return jsonResponse(members.set("code", kOk)); }

Response refusal(Status status, std::string_view reason) {
    Response response = jsonResponse(Table{{"code", status}, {"msg", reason}});
    // jsonResponse answers kOk; left so, a refused call's writes would be kept.
    response.status = status;
    return response;
}

bool isAmount(const Value& value) {
    // NaN fails the comparisons, and 1e15 itself is too large.
    return value.isNumber() && value.asNumber() >= 0 && value.asNumber() < kLargestAmount;
}

}  // namespace qm::sandbox
