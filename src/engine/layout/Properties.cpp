/*
 * Reads typed values out of one object of a layout file, with a fallback for what is missing or
 * malformed. The getters go through value(), which notes the key as read; a value of the wrong
 * kind goes to reject() and from there to fail(). Objects made with nested() share one error
 * string, so the first mistake in a whole tree is the one reported. rejectUnread() compares the
 * object's keys with the noted ones, and so must come after the last getter.
 */
#include "engine/layout/Properties.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace qm {
namespace {

constexpr std::pair<std::string_view, Vec2> kSpots[] = {
    {"topLeft", {0, 1}},    {"top", {0.5f, 1}},       {"topRight", {1, 1}},
    {"left", {0, 0.5f}},    {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
    {"bottomLeft", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottomRight", {1, 0}}};

}  // namespace

// Exactly two numbers: [1, 2, 3] and [1, "2"] both give nothing.
std::optional<Vec2> toPair(const Value& value) {
    if (value.asTable().size() != 2 || !value[1].isNumber() || !value[2].isNumber()) return {};
    return Vec2{value[1].asFloat(), value[2].asFloat()};
}

std::optional<Vec2> toScale(const Value& value) {
    return value.isNumber() ? Vec2{value.asFloat(), value.asFloat()} : toPair(value);
}

// "#3366FF" is given an opaque alpha and parsed as 0x3366FFFF, from which the shifts take 33, 66,
// FF and FF. Eight hex digits fill 32 bits exactly, so the parse cannot overflow.
std::optional<Color> toColor(const Value& value) {
    std::string text = value.asText();
    if (text.size() == 7) text += "FF";
    if (text.size() != 9 || text[0] != '#') return {};
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so reaching the end proves that
    // the whole text was valid.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return {};
    const auto byte = [bits](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
    return Color{byte(24), byte(16), byte(8), byte(0)};
}

std::optional<Vec2> toSpot(const Value& value) {
    const std::string text = value.asText();
    for (const auto& [name, spot] : kSpots) {
        if (name == text) return spot;
    }
    return toPair(value);
}

// `error` is kept by pointer and must outlive this object and those nested in it.
Properties::Properties(Value object, std::string subject, std::string& error)
    : _tObject(std::move(object)), _strSubject(std::move(subject)), _pError(&error) {
    if (!_tObject.isTable()) fail("an object is expected");
}

// The subject grows into a path, such as "menu/row/title", which leads a reader of the message to
// the object at fault.
Properties Properties::nested(Value object, const std::string& subject) const {
    return {std::move(object), _strSubject + "/" + subject, *_pError};
}

const Value& Properties::value(std::string_view key) {
    const Value& found = _tObject[key];
    // A missing key is not noted. has() does not note one either, so a property that is just
    // tested for still counts as unread.
    if (!found.isNil()) _tRead.push_back(key);
    return found;
}

// A value of the wrong kind is reported but still returned; the caller's conversion then supplies
// the fallback.
const Value& Properties::checked(std::string_view key, bool (Value::*isOfKind)() const) {
    const Value& found = value(key);
    if (!found.isNil() && !(found.*isOfKind)()) reject(key);
    return found;
}

bool Properties::flag(std::string_view key, bool fallback) { return checked(key, &Value::isBool).asBool(fallback); }

float Properties::number(std::string_view key, float fallback) {
    return checked(key, &Value::isNumber).asFloat(fallback);
}

int Properties::integer(std::string_view key, int fallback) { return checked(key, &Value::isNumber).asInt(fallback); }

std::string Properties::text(std::string_view key, std::string_view fallback) {
    return checked(key, &Value::isText).asText(fallback);
}

const Table& Properties::object(std::string_view key) { return checked(key, &Value::isTable).asTable(); }

std::vector<Value> Properties::list(std::string_view key) {
    const Table& table = object(key);
    // An empty table passes, as it may stand for an empty list. A table with named keys is
    // rejected.
    if (!table.empty() && !table.isList()) reject(key);
    return table.items();
}

Size Properties::size(std::string_view key) {
    const Vec2 sides = pair(key);
    return {sides.x, sides.y};
}

void Properties::fail(const std::string& reason) {
    // Later mistakes are dropped, as they may merely follow from the first.
    if (_pError->empty()) *_pError = _strSubject + ": " + reason;
}

void Properties::reject(std::string_view key) { fail(fmt::format("\"{}\" has an unusable value", key)); }

// Looks at this object's own keys and not at those of objects inside it, which need a call of
// their own.
void Properties::rejectUnread() {
    for (const auto& entry : _tObject.asTable()) {
        const std::string key = entry.first.text();
        if (std::find(_tRead.begin(), _tRead.end(), key) == _tRead.end()) fail("unknown property \"" + key + "\"");
    }
}

}  // namespace qm
