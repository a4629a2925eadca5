/*
 * Turns stored texts and loose values into bounded numbers, lists and tables, and writes them
 * back. Figures are clamped in numberWithin() and lists are walked by itemsOf(), so each rule sits
 * in one place. The getSaved functions fetch a text by key and hand it to these converters.
 */
#include "player/save/SavedValues.h"

#include <algorithm>

#include "base/Json.h"
#include "base/Strings.h"
#include "base/TableText.h"
#include "player/save/SaveManager.h"

namespace qm {
namespace {

/// The end of the year 9999, in milliseconds.
constexpr double kMaxTime = 253'402'300'799'999;

// The fallback is for what is no number; a number at or below 0 gives 0 instead. With a max of
// 100, 250 gives 100 and -5 gives 0.
double numberWithin(const Value& value, double max, double fallback) {
    const Value number = numberOf(value);
    if (number.isNil()) return fallback;
    return number.asNumber() > 0 ? std::min(number.asNumber(), max) : 0;
}

// Stops at the first gap: entries under 1, 2 and 4 yield two items.
std::vector<Value> itemsOf(const Value& list) {
    std::vector<Value> items;
    for (int place = 1;; ++place) {
        const Value& item = list[place].isNil() ? list[std::to_string(place)] : list[place];
        if (item.isNil()) return items;
        items.push_back(item);
    }
}

}  // namespace

double amountOf(const Value& value, double fallback) { return numberWithin(value, kMaxCount, fallback); }

std::optional<double> balanceOf(const Value& figure) {
    if (figure.isNil() || isJsonNull(figure)) return 0.0;
    const Value number = numberOf(figure);
    // The sign is tested here because amountOf() would turn -5 into a plain 0.
    if (number.isNil() || number.asNumber() < 0) return std::nullopt;
    return amountOf(number);
}

int countOf(const Value& value, int fallback) { return static_cast<int>(amountOf(value, fallback)); }

std::int64_t timeOf(const Value& value) { return static_cast<std::int64_t>(numberWithin(value, kMaxTime, 0)); }

// Adds as doubles, so a large change cannot overflow an int before the clamp: 5 changed by -8
// gives 0.
int changedCount(int count, std::int64_t change) { return countOf(count + static_cast<double>(change)); }

std::vector<int> countsOf(const Value& list) {
    std::vector<int> counts;
    for (const Value& item : itemsOf(list)) {
        // The fallback -1 marks an item that is no number, while a negative number has become 0
        // and is kept. Leaving an item out moves the later ones up a place.
        if (const int count = countOf(item, -1); count >= 0) counts.push_back(count);
    }
    return counts;
}

std::vector<std::string> textsOf(const Value& list) {
    std::vector<std::string> texts;
    for (const Value& item : itemsOf(list)) {
        if (item.isText() || item.isNumber()) texts.push_back(item.toText());
    }
    return texts;
}

ExtraWordsIndexes extraWordsIndexesOf(const Value& table) { return {countsOf(table), countOf(table["versionID"])}; }

Table tableOf(const ExtraWordsIndexes& extraWords) {
    return Table::listOf(extraWords.indexes).set("versionID", extraWords.versionID);
}

std::string perLanguage(std::string_view key) {
    return std::string(key) + SaveManager::getInstance()._strLanguageSaveTypeFlag;
}

double getSavedAmount(std::string_view key, double fallback) { return amountOf(getStr(key, ""), fallback); }

int getSavedCount(std::string_view key, int fallback) { return countOf(getStr(key, ""), fallback); }

std::int64_t getSavedTime(std::string_view key, std::int64_t fallback) {
    const Value number = parseNumber(getStr(key, ""));
    // timeOf() takes no fallback and would give 0 for a missing entry.
    return number.isNil() ? fallback : timeOf(number);
}

Value getSavedTable(std::string_view key) {
    auto table = transformStrToTable(getStr(key, ""));
    return table ? Value(std::move(*table)) : Value();
}

void saveTable(std::string_view key, const Table& table) { setStr(key, transformTableToStr(table)); }

void changeSavedCount(std::string_view key, std::int64_t change) {
    setStr(key, changedCount(getSavedCount(key), change));
}

}  // namespace qm
