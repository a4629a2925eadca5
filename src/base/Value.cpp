/*
 * Gives values their reading rules and tables their bookkeeping. A look-up that finds nothing
 * returns a reference to the shared kNil, so look-ups can be chained to any depth. Entries are
 * changed through set, which keeps _nLength, the count of the unbroken run of keys from 1, in step
 * with them; append, items and isList rely on that count.
 */
#include "base/Value.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace qm {
namespace {

const Value kNil;

// The limit is one past the largest whole number, a power of two that a double holds exactly,
// unlike the largest 64-bit number itself. For int, 2147483647.5 passes and is cut to 2147483647,
// while 2147483648 gives the fallback. So do NaN, which fails both comparisons, and a null
// pointer, which stands for a value that is no number.
template <class Whole>
Whole wholeOr(const double* number, Whole fallback) {
    constexpr auto limit = -static_cast<double>(std::numeric_limits<Whole>::min());
    return number && *number >= -limit && *number < limit ? static_cast<Whole>(*number) : fallback;
}

}  // namespace

// The test for 0 also catches negative zero, which would print as "-0".
std::string numberText(double number) { return number == 0 ? "0" : fmt::format("{:.14g}", number); }

void Callback::operator()() const { (*this)(kNil); }

void Callback::operator()(const Value& argument) const {
    // A copy, because the callee may replace or drop the callback that is running.
    if (const auto function = _func) function(argument);
}

std::string Key::text() const { return isNumber() ? numberText(number()) : std::get<std::string>(_tData); }

Value::Value(Table table) : _tData(std::make_shared<const Table>(std::move(table))) {}

bool Value::asBool(bool fallback) const { return isBool() ? std::get<bool>(_tData) : fallback; }

double Value::asNumber(double fallback) const { return isNumber() ? std::get<double>(_tData) : fallback; }

float Value::asFloat(float fallback) const {
    const double number = asNumber(fallback);
    return std::abs(number) <= std::numeric_limits<float>::max() ? static_cast<float>(number) : fallback;
}

int Value::asInt(int fallback) const { return wholeOr(std::get_if<double>(&_tData), fallback); }

std::int64_t Value::asInt64(std::int64_t fallback) const { return wholeOr(std::get_if<double>(&_tData), fallback); }

std::string Value::asText(std::string_view fallback) const {
    return isText() ? std::get<std::string>(_tData) : std::string(fallback);
}

// The reference lasts as long as some value shares the table.
const Table& Value::asTable() const {
    static const Table empty;
    return isTable() ? *std::get<TablePtr>(_tData) : empty;
}

Callback Value::asCallback() const { return isCallback() ? std::get<Callback>(_tData) : Callback(); }

std::string Value::toText() const {
    if (isNumber()) return numberText(asNumber());
    if (isBool()) return asBool() ? "true" : "false";
    return asText();
}

const Value& Value::operator[](const Key& key) const { return asTable()[key]; }

// Kinds must match, so 1 and "1" differ. A callback equals nothing, not even itself, and neither
// does a table that holds one. Numbers are compared directly, because their texts may drop digits.
bool Value::operator==(const Value& other) const {
    if (_tData.index() != other._tData.index() || isCallback()) return false;
    if (isTable()) return asTable() == other.asTable();
    return isNumber() ? asNumber() == other.asNumber() : toText() == other.toText();
}

Table::Table(std::initializer_list<std::pair<const Key, Value>> entries) {
    for (const auto& [key, value] : entries) set(key, value);
}

Table Table::list(std::initializer_list<Value> items) {
    Table table;
    table._bMadeAsList = true;
    for (const Value& item : items) table.append(item);
    return table;
}

const Value& Table::operator[](const Key& key) const {
    const auto entry = _tEntries.find(key);
    return entry == _tEntries.end() ? kNil : entry->second;
}

// Erasing inside the run cuts it there: with keys 1 to 5, erasing 3 leaves a length of 2, though 4
// and 5 stay as entries. Setting 3 again closes the gap, and the loop counts on to 5.
Table& Table::set(Key key, Value value) {
    const double position = key.number();
    if (value.isNil()) {
        const bool inRun = position >= 1 && position <= _nLength && position == std::floor(position);
        if (_tEntries.erase(key) && inRun) _nLength = static_cast<int>(position) - 1;
        return *this;
    }
    _tEntries.insert_or_assign(std::move(key), std::move(value));
    if (position == _nLength + 1) {
        while (has(_nLength + 1)) ++_nLength;
    }
    return *this;
}

// Appending nil changes nothing, so the next item takes that position.
Table& Table::append(Value value) { return set(_nLength + 1, std::move(value)); }

std::vector<Value> Table::items() const {
    std::vector<Value> values;
    values.reserve(_nLength);
    for (int position = 1; position <= _nLength; ++position) values.push_back((*this)[position]);
    return values;
}

bool Table::isList() const { return empty() ? _bMadeAsList : size() == static_cast<std::size_t>(_nLength); }

}  // namespace qm
