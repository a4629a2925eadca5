/*
 * Reads and writes texts in the KeyValueStore, encoding key and value on the way in and decoding
 * the value on the way out.
 */
#include "player/save/SavedStrings.h"

#include "base/Value.h"
#include "engine/io/KeyValueStore.h"
#include "host/HelpFunc.h"

namespace qm {

std::optional<std::string> findStr(std::string_view key) {
    // Keys are looked up in encoded form, so the host must encode a key the same way each time.
    const auto encoded = KeyValueStore::getInstance().get(host().encode(key));
    return encoded ? host().decode(*encoded) : std::nullopt;
}

std::string getStr(std::string_view key, std::string_view fallback) {
    return findStr(key).value_or(std::string(fallback));
}

void setStr(std::string_view key, std::string_view value) {
    KeyValueStore::getInstance().set(host().encode(key), host().encode(value));
}

void setStr(std::string_view key, double value) { setStr(key, numberText(value)); }

void deleteStr(std::string_view key) { KeyValueStore::getInstance().remove(host().encode(key)); }

}  // namespace qm
