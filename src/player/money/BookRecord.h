#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

#include "player/money/MoneyPorts.h"

// What the books that keep requests in the save share of it: when a record is read and may be written, and how an
// enum is kept in it.

namespace qm {

/// Whether a book has read its record from the save: once, as soon as the save's fields are loaded (as the book is
/// made, or as they are loaded after it). Before, there is nothing to read it by, and nothing may be written over it.
class BookRecord {
public:
    /// True once, at the first call once the save is loaded: the book reads its record now.
    bool readsNow(const MoneyStore& store) {
        if (_bRead || !store.isLoaded()) return false;
        _bRead = true;
        return true;
    }
    /// The record has been read, so the book holds it, and may write it.
    bool isRead() const { return _bRead; }

private:
    bool _bRead = false;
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
