#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/Value.h"
#include "player/save/SavedStrings.h"
#include "player/save/SavedTypes.h"

// Typed values out of the save and the servers' replies. A number may come as its text. What is no number gives the
// fallback; what is out of range gives the nearer end, so that arithmetic on the result is safe.

namespace qm {

/// From 0 to kMaxCount.
double amountOf(const Value& value, double fallback = 0);
int countOf(const Value& value, int fallback = 0);
/// A balance of an account in a login reply: 0 when it is missing or null; nothing when it is there and reads as no
/// balance (no number, or one below 0), which is no figure of that account's at all.
std::optional<double> balanceOf(const Value& figure);
/// Seconds or milliseconds since the epoch.
std::int64_t timeOf(const Value& value);
/// `count` + `change`, kept from 0 to kMaxCount.
int changedCount(int count, std::int64_t change);

/// The items under 1, 2, 3 ... (or "1", "2", "3", as JSON has them beside a named entry), less those of another kind.
std::vector<int> countsOf(const Value& list);
std::vector<std::string> textsOf(const Value& list);

ExtraWordsIndexes extraWordsIndexesOf(const Value& table);
Table tableOf(const ExtraWordsIndexes& extraWords);

/// The key of the present language.
std::string perLanguage(std::string_view key);

double getSavedAmount(std::string_view key, double fallback = 0);
int getSavedCount(std::string_view key, int fallback = 0);
std::int64_t getSavedTime(std::string_view key, std::int64_t fallback = 0);
/// Nil when the entry is absent or malformed.
Value getSavedTable(std::string_view key);
void saveTable(std::string_view key, const Table& table);
/// For a counter that has no field.
void changeSavedCount(std::string_view key, std::int64_t change);

template <class Flag>
Flag getSavedFlag(std::string_view key, bool fallback = false) {
    return getStr(key, "") == Flag(!fallback).text() ? !fallback : fallback;
}

/// Sets a field and writes its key.
template <class T>
void saveField(T& field, std::string_view key, std::type_identity_t<T> value) {
    field = std::move(value);
    if constexpr (requires { field.text(); }) {
        setStr(key, field.text());
    } else if constexpr (std::is_integral_v<T>) {
        setStr(key, std::to_string(field));
    } else if constexpr (requires { setStr(key, field); }) {
        setStr(key, field);
    } else if constexpr (std::is_same_v<T, Table>) {
        saveTable(key, field);
    } else {
        saveTable(key, Table::listOf(field));
    }
}

inline void addToField(int& field, std::string_view key, std::int64_t change = 1) {
    saveField(field, key, changedCount(field, change));
}

/// Empties a field and deletes its key.
template <class T>
void deleteField(T& field, std::string_view key) {
    field = {};
    deleteStr(key);
}

}  // namespace qm
