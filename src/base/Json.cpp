#include "base/Json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <type_traits>

namespace qm {
namespace {

using Json = nlohmann::json;

constexpr std::size_t kMaxDepth = 64;
/// The parser's error for a number beyond what a double holds, and how many such numbers a text may hold.
constexpr int kNumberOverflow = 406;
constexpr int kMaxOverflows = 8;
constexpr double kMaxExactWhole = 9007199254740992.0;
constexpr std::string_view kReplacement = "\\ufffd";

/// The UTF-16 unit of the escape "\\uXXXX" at a position, if one stands there.
std::optional<unsigned> escapedUnitAt(std::string_view text, std::size_t at) {
    unsigned unit = 0;
    if (text.substr(at, 2) != "\\u" || text.size() < at + 6) return std::nullopt;
    const auto [end, error] = std::from_chars(text.data() + at + 2, text.data() + at + 6, unit, 16);
    return error == std::errc() && end == text.data() + at + 6 ? std::optional(unit) : std::nullopt;
}

bool isHighHalf(std::optional<unsigned> unit) { return unit && *unit >= 0xD800 && *unit <= 0xDBFF; }
bool isLowHalf(std::optional<unsigned> unit) { return unit && *unit >= 0xDC00 && *unit <= 0xDFFF; }

/// The text with the escape of each lone half of a surrogate pair written as that of U+FFFD; nothing when it has none.
/// A backend that cuts a name to a length in UTF-16 units leaves such a half, which the parser would refuse with the
/// whole text.
std::optional<std::string> withLoneHalvesReplaced(std::string_view text) {
    std::string out;
    std::size_t copied = 0;
    for (std::size_t at = text.find('\\'); at != text.npos; at = text.find('\\', at)) {
        const auto unit = escapedUnitAt(text, at);
        if (isHighHalf(unit) && isLowHalf(escapedUnitAt(text, at + 6))) {
            at += 12;
        } else if (isHighHalf(unit) || isLowHalf(unit)) {
            out.append(text.substr(copied, at - copied)).append(kReplacement);
            copied = at += 6;
        } else {
            // Another escape, whose second character may be a backslash of its own.
            at += 2;
        }
    }
    if (copied == 0) return std::nullopt;
    return out.append(text.substr(copied));
}

template <class N>
bool isExact(N whole) {
    constexpr auto kLimit = static_cast<std::uint64_t>(kMaxExactWhole);
    if constexpr (std::is_signed_v<N>) {
        if (whole < 0) return static_cast<std::uint64_t>(-(whole + 1)) < kLimit;
    }
    return static_cast<std::uint64_t>(whole) <= kLimit;
}

/// Builds a Value straight from the parser's events, without a document in between.
class ValueBuilder final : public Json::json_sax_t {
public:
    bool null() override { return add(nulls == JsonNulls::kKeep ? jsonNull() : Value()); }
    bool boolean(bool flag) override { return add(flag); }
    // A whole number that a double does not hold exactly, as an id of twenty digits, reads as its text, which keeps
    // every digit of it: a figure is read from a text that spells one as from a number.
    bool number_integer(number_integer_t number) override {
        return add(isExact(number) ? Value(number) : Value(std::to_string(number)));
    }
    bool number_unsigned(number_unsigned_t number) override {
        return add(isExact(number) ? Value(number) : Value(std::to_string(number)));
    }
    bool number_float(number_float_t number, const string_t& text) override {
        const bool whole = text.find_first_of(".eE") == std::string::npos;
        return add(whole && std::abs(number) > kMaxExactWhole ? Value(text) : Value(number));
    }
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

    bool parse_error(std::size_t position, const std::string& token, const Json::exception& failure) override {
        const std::string message = failure.what();
        error = message.substr(message.find(' ') + 1);
        if (failure.id == kNumberOverflow) overflow = {position - token.size(), token};
        return false;
    }

    /// Where a number too large for a double ends the parse, and its text.
    std::optional<std::pair<std::size_t, std::string>> overflow;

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

/// Writes JSON as the library's dump would, byte for byte, without building its document first: a record is written
/// out in most frames that change it, and the document cost several times the text. What is rare (text beyond ASCII,
/// numbers that are not whole) is left to the library, so that it comes out exactly as it always has.
class JsonWriter {
public:
    std::string text;

    void write(const Value& value) {
        if (value.isBool()) {
            text += value.asBool() ? "true" : "false";
        } else if (value.isText()) {
            writeText(value.asText());
        } else if (value.isNumber()) {
            writeNumber(value.asNumber());
        } else if (value.isTable()) {
            writeTable(value.asTable());
        } else {
            text += "null";
        }
    }

private:
    void writeNumber(double number) {
        if (number == std::floor(number) && std::abs(number) <= kMaxExactWhole) {
            char digits[24];
            const auto end = std::to_chars(digits, digits + sizeof digits, static_cast<std::int64_t>(number)).ptr;
            text.append(digits, end);
        } else {
            text += Json(number).dump();
        }
    }

    void writeText(const std::string& value) {
        if (std::ranges::any_of(value, [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
            text += Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
            return;
        }
        text += '"';
        for (const char c : value) {
            switch (c) {
                case '"': text += "\\\""; break;
                case '\\': text += "\\\\"; break;
                case '\b': text += "\\b"; break;
                case '\f': text += "\\f"; break;
                case '\n': text += "\\n"; break;
                case '\r': text += "\\r"; break;
                case '\t': text += "\\t"; break;
                default:
                    if (static_cast<unsigned char>(c) <= 0x1F) {
                        text += fmt::format("\\u{:04x}", static_cast<unsigned char>(c));
                    } else {
                        text += c;
                    }
            }
        }
        text += '"';
    }

    void writeTable(const Table& table) {
        if (table.isList()) {
            text += '[';
            bool first = true;
            for (const auto& [key, entry] : table) {
                if (!std::exchange(first, false)) text += ',';
                write(entry);
            }
            text += ']';
            return;
        }
        text += '{';
        bool first = true;
        if (std::ranges::none_of(table, [](const auto& entry) { return entry.first.isNumber(); })) {
            // Text keys lie in the order of their bytes, as the object's members do.
            for (const auto& [key, entry] : table) writeMember(first, key.text(), entry);
        } else {
            writeMembersByName(first, table);
        }
        text += '}';
    }

    /// Numbers written out may sort apart from where they lie, or name the same member as a text: the last one wins.
    void writeMembersByName(bool& first, const Table& table) {
        std::vector<std::pair<std::string, const Value*>> members;
        for (const auto& [key, entry] : table) members.emplace_back(key.text(), &entry);
        std::ranges::stable_sort(members, {}, &std::pair<std::string, const Value*>::first);
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (i + 1 < members.size() && members[i + 1].first == members[i].first) continue;
            writeMember(first, members[i].first, *members[i].second);
        }
    }

    void writeMember(bool& first, const std::string& name, const Value& entry) {
        if (!std::exchange(first, false)) text += ',';
        writeText(name);
        text += ':';
        write(entry);
    }
};

}  // namespace

std::optional<Value> parseJson(std::string_view text, std::string* error, JsonNulls nulls) {
    std::optional<std::string> mended = withLoneHalvesReplaced(text);
    if (mended) text = *mended;
    // A number beyond what a double holds ("1e400") reads as its text, which no reading of a figure takes as a
    // number, so the rest of the reply is still read; each is quoted in turn, up to a few.
    for (int overflows = 0;; ++overflows) {
        ValueBuilder builder;
        builder.nulls = nulls;
        if (Json::sax_parse(text.begin(), text.end(), &builder)) return std::move(builder.result);
        if (!builder.overflow || overflows == kMaxOverflows) {
            if (error) *error = builder.error;
            return std::nullopt;
        }
        const auto& [at, number] = *builder.overflow;
        std::string quoted(text);
        quoted.replace(at, number.size(), '"' + number + '"');
        mended = std::move(quoted);
        text = *mended;
    }
}

std::string toJson(const Value& value) {
    JsonWriter writer;
    writer.write(value);
    return std::move(writer.text);
}

}  // namespace qm
