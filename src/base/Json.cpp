#include "base/Json.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace qm {
namespace {

using Json = nlohmann::json;

constexpr std::size_t kMaxDepth = 64;
constexpr double kMaxExactWhole = 9007199254740992.0;

/// Builds a Value straight from the parser's events, without a document in between.
class ValueBuilder final : public Json::json_sax_t {
public:
    bool null() override { return add(nulls == JsonNulls::kKeep ? jsonNull() : Value()); }
    bool boolean(bool flag) override { return add(flag); }
    bool number_integer(number_integer_t number) override { return add(number); }
    bool number_unsigned(number_unsigned_t number) override { return add(number); }
    bool number_float(number_float_t number, const string_t&) override { return add(number); }
    bool string(string_t& text) override { return add(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open({}, false); }
    bool start_array(std::size_t) override { return open(Table::list(), true); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    bool key(string_t& name) override {
        _tOpen.back().key = std::move(name);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const Json::exception& failure) override {
        const std::string message = failure.what();
        error = message.substr(message.find(' ') + 1);
        return false;
    }

    JsonNulls nulls = JsonNulls::kDrop;
    Value result;
    std::string error = "nested too deeply";

private:
    struct OpenTable {
        Table table;
        bool isArray;
        std::string key;
    };

    bool add(Value value) {
        if (_tOpen.empty()) {
            result = std::move(value);
        } else if (OpenTable& top = _tOpen.back(); top.isArray) {
            top.table.append(std::move(value));
        } else {
            top.table.set(std::move(top.key), std::move(value));
        }
        return true;
    }

    bool open(Table table, bool isArray) {
        _tOpen.push_back({std::move(table), isArray});
        return _tOpen.size() <= kMaxDepth;
    }

    bool close() {
        Table table = std::move(_tOpen.back().table);
        _tOpen.pop_back();
        return add(std::move(table));
    }

    std::vector<OpenTable> _tOpen;
};

Json documentOf(const Value& value) {
    if (value.isBool()) return value.asBool();
    if (value.isText()) return value.asText();
    if (value.isNumber()) {
        const double number = value.asNumber();
        const bool whole = number == std::floor(number) && std::abs(number) <= kMaxExactWhole;
        return whole ? Json(value.asInt64()) : Json(number);
    }
    if (!value.isTable()) return nullptr;

    const bool isList = value.asTable().isList();
    Json document = isList ? Json::array() : Json::object();
    for (const auto& [key, entry] : value.asTable()) {
        if (isList) {
            document.push_back(documentOf(entry));
        } else {
            document[key.text()] = documentOf(entry);
        }
    }
    return document;
}

}  // namespace

std::optional<Value> parseJson(std::string_view text, std::string* error, JsonNulls nulls) {
    ValueBuilder builder;
    builder.nulls = nulls;
    if (Json::sax_parse(text.begin(), text.end(), &builder)) return std::move(builder.result);
    if (error) *error = builder.error;
    return std::nullopt;
}

std::string toJson(const Value& value) {
    return documentOf(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace qm
