#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Value.h"

namespace qm {

/// A table holds no nil. Where a null must keep its place, this stands for it; it reads as no kind of data.
inline Value jsonNull() { return Callback(); }
inline bool isJsonNull(const Value& value) { return value.isCallback() && !value.asCallback(); }

enum class JsonNulls { kDrop, kKeep };

/// Arrays become lists (from 1, nulls left out) and null becomes nil. Malformed or absurdly nested text gives
/// nothing, with the reason in `error`.
std::optional<Value> parseJson(std::string_view text, std::string* error = nullptr, JsonNulls nulls = JsonNulls::kDrop);

/// One line. Lists become arrays, other tables objects, nil and callbacks null; bytes that are not UTF-8 are replaced.
std::string toJson(const Value& value);

}  // namespace qm
