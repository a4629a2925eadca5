#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/Value.h"
#include "player/money/MoneyPorts.h"

// What the money books share of the save: how each reads its record once and writes it whole, and how an enum is kept
// in it.

namespace qm {

/// A book's record in the save, kept whole under one key. The book reads it once: as soon as the save's fields are
/// loaded (readsNow), or as it is made when the record is in the store from the start. It writes it whole, at each
/// change, through the store; before it is read there is nothing to write it by, and nothing may be written over what
/// the save keeps. What an earlier version kept under keys of its own is taken over as the record is read, and the
/// write that ends the reading keeps it in the new form.
class BookRecord {
public:
    BookRecord(MoneyStore& store, const char* key) : _rStore(store), _szKey(key) {}
    BookRecord(const BookRecord&) = delete;
    BookRecord& operator=(const BookRecord&) = delete;

    /// The save's fields are loaded and the record is not read yet: the book reads it now (read).
    bool readsNow() const { return !_bRead && _rStore.isLoaded(); }
    /// The record kept under the key; nil when there is none. From now on the book holds it, and writes it.
    Value read() {
        _bRead = true;
        Value saved = _rStore.read(_szKey);
        _tStored = saved.asTable();
        return saved;
    }
    /// The record has been read, so the book holds it, and may write it.
    bool isRead() const { return _bRead; }

    /// What an earlier version kept under `key` as a table, taken over now: it is gone from the save, and the book
    /// keeps it in its own record. Nil when there is none.
    Value takeOver(std::string_view key) {
        Value earlier = _rStore.read(key);
        if (!earlier.isNil()) _rStore.erase(key);
        return earlier;
    }
    /// The same, as the text that it kept, for a record that may not be whole. Nothing when there is none.
    std::optional<std::string> takeOverText(std::string_view key) {
        auto earlier = _rStore.readText(key);
        if (earlier) _rStore.erase(key);
        return earlier;
    }

    /// Writes `record` whole under the key, once the record has been read; not when the save keeps it already.
    void write(Table record) {
        if (!_bRead || record == _tStored) return;
        _rStore.write(_szKey, record);
        _tStored = std::move(record);
    }

private:
    MoneyStore& _rStore;
    const char* _szKey;
    bool _bRead = false;
    /// What the save keeps under the key, as it was read or last written.
    Table _tStored;
};

/// The names that the values of an enum are kept under, each its own, so that each reads back as itself.
template <class Enum, std::size_t N>
using SavedNames = std::array<std::pair<Enum, const char*>, N>;

/// The name that `value` is kept under.
template <class Enum, std::size_t N>
const char* savedName(const SavedNames<Enum, N>& names, Enum value) {
    for (const auto& [each, name] : names) {
        if (each == value) return name;
    }
    return "";
}

/// The value kept under `name`; nothing for a damaged name, which reads as none of them.
template <class Enum, std::size_t N>
std::optional<Enum> valueNamed(const SavedNames<Enum, N>& names, std::string_view name) {
    for (const auto& [value, each] : names) {
        if (name == each) return value;
    }
    return std::nullopt;
}

}  // namespace qm
