/*
 * Spoils texts and values at random, or rewrites values by a fixed rule. The random way starts at
 * mutateText, which finds out what kind of text it has: tables and JSON are parsed, changed by
 * mutateValue and written back in their own notation, while other text gets changed bytes or is
 * replaced. Its chances all come from the object's one seeded dice, so the order of calls affects
 * the result. The static rewrites use no dice: they walk a value recursively and return a changed
 * copy.
 */
#include "soak/Mutator.h"

#include <fmt/format.h>

#include <cmath>

#include "base/Json.h"
#include "base/TableText.h"

namespace qm {

Value Mutator::oddValue() {
    const Table odd = Table::list({0,
                                   1,
                                   -1,
                                   2,
                                   7,
                                   17,
                                   0.5,
                                   100101,
                                   100199,
                                   103615,
                                   999999,
                                   20261301,
                                   2147483647,
                                   -2147483648.0,
                                   4e12,
                                   1e19,
                                   -1e300,
                                   true,
                                   false,
                                   "",
                                   "0",
                                   "-5",
                                   "yes",
                                   "true",
                                   "FR",
                                   "nan",
                                   "{",
                                   "{}",
                                   "{{}}",
                                   "%s%n{}",
                                   "../../x",
                                   "é\xFF語",
                                   "9_9",
                                   std::string(3000, 'W'),
                                   Table(),
                                   Table::list(),
                                   Table::list({0, -1, 99999}),
                                   Table::list({"A", Table()})});
    // Lists count from 1, so a draw of 0 falls before the first entry and adds nil, a missing
    // value, to the choice.
    return odd[_tDice.between(0, odd.length())];
}

Value Mutator::mutateValue(const Value& value) {
    // A scalar or an empty table is replaced for certain, which also ends the recursion. A table
    // with entries is replaced whole one time in twelve.
    if (value.asTable().empty() || oneIn(12)) return oddValue();
    Table table = value.asTable();
    for (const auto& [key, entry] : value.asTable()) {
        // Nested tables are entered more often than plain values are replaced, so changes reach
        // deep data. Of three plain entries, none is hit in 27 of 64 cases, so the result may
        // equal the input.
        if (oneIn(entry.isTable() ? 2 : 4)) table.set(key, mutateValue(entry));
    }
    return table;
}

Value Mutator::withWrongTypes(const Value& value) {
    // Text becomes a list, and numbers, booleans and nil become text. Tables keep their keys, so a
    // reader still finds each field and meets the wrong type there.
    if (!value.isTable()) return value.isText() ? Value(Table::list({7})) : Value("seven");
    Table table;
    for (const auto& [key, entry] : value.asTable()) table.set(key, withWrongTypes(entry));
    return table;
}

namespace {

/// A table of the same form, a list or an object, with each entry as `change` makes it.
template <class Change>
Table eachEntry(const Table& table, Change change) {
    // The form is copied first, because an empty table has no entries that could show it.
    Table changed = table.isList() ? Table::list() : Table();
    for (const auto& [key, entry] : table) changed.set(key, change(entry));
    return changed;
}

}  // namespace

Value Mutator::withNumbersAsText(const Value& value) {
    // The shortest text that reads back as the same number.
    if (value.isNumber()) return fmt::format("{}", value.asNumber());
    return value.isTable() ? Value(eachEntry(value.asTable(), withNumbersAsText)) : value;
}

Value Mutator::withEmptiesSwapped(const Value& value) {
    if (!value.isTable()) return value;
    const Table& table = value.asTable();
    // Only empties change form; a table with entries keeps its own through eachEntry.
    if (table.empty()) return table.isList() ? Table() : Table::list();
    return eachEntry(table, withEmptiesSwapped);
}

Value Mutator::withListKeyedByPosition(const Value& body) {
    const Value& data = body["data"];
    if (!data.isTable() || !data.asTable().isList() || data.asTable().empty()) return body;
    Table keyed;
    for (const auto& [key, entry] : data.asTable()) keyed.set(fmt::format("{}", key.number() - 1), entry);
    return Table(body.asTable()).set("data", keyed);
}

Value Mutator::withTimesInTheOtherUnit(const Value& value) {
    // Tells the units apart by size: as seconds this lies beyond the year 5000, as milliseconds in
    // 1973. So 1700000000 becomes 1700000000000, and 1700000000123 becomes 1700000000, since floor
    // drops the fraction.
    constexpr double kFirstMillis = 100'000'000'000;
    if (!value.isTable()) return value;
    Table changed = eachEntry(value.asTable(), withTimesInTheOtherUnit);
    for (const char* field : {"login_time", "create_time", "apply_ts", "finished_ts"}) {
        const Value& time = value[field];
        if (!time.isNumber()) continue;
        const double other = time.asNumber() < kFirstMillis ? time.asNumber() * 1000 : time.asNumber() / 1000;
        changed.set(field, std::floor(other));
    }
    return changed;
}

Value Mutator::withNamesEndedBy(const Value& value, const std::string& mark) {
    if (!value.isTable()) return value;
    Table changed = eachEntry(value.asTable(), [&](const Value& entry) { return withNamesEndedBy(entry, mark); });
    // A user's record, or a row of the leaderboard.
    if (value["user_id"].isNil()) return changed;
    // A record without a name gets one, so that the mark still lands in it.
    return changed.set("name", value["name"].asText("Jos") + mark);
}

std::string Mutator::garbage() {
    std::string bytes(_tDice.between(1, 300), ' ');
    for (char& byte : bytes) byte = static_cast<char>(_tDice.next());
    return bytes;
}

std::string Mutator::mutateBytes(std::string bytes) {
    // The remainder in anywhere() needs a size above zero, so empty text must not get further.
    if (bytes.empty()) return garbage();
    const auto anywhere = [&] { return _tDice.next() % bytes.size(); };
    for (int count = _tDice.between(1, 4); count > 0; --count) bytes[anywhere()] = static_cast<char>(_tDice.next());
    // The cut falls before the end, so it drops at least one byte and may leave nothing.
    return oneIn(4) ? bytes.substr(0, anywhere()) : bytes;
}

std::string Mutator::mutateText(const std::string& text) {
    if (oneIn(8)) return mutateBytes(text);
    if (const auto table = transformStrToTable(text)) return transformTableToStr(mutateValue(*table));
    if (const auto json = parseJson(text); json && json->isTable()) return toJson(mutateValue(*json));
    // Bytes of UTF-8 letters do not count as binary, but a tab or a line break does.
    const bool isBinary = std::ranges::any_of(text, [](char byte) { return byte >= 0 && byte < ' '; });
    if (isBinary) return mutateBytes(text);
    const Value odd = oddValue();
    return odd.isTable() ? transformTableToStr(odd) : odd.toText();
}

}  // namespace qm
