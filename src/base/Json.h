#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Value.h"

namespace qm {

/// Arrays become lists (from 1, nulls left out) and null becomes nil. Malformed or absurdly nested text gives
/// nothing, with the reason in `error`.
std::optional<Value> parseJson(std::string_view text, std::string* error = nullptr);

/// One line. Lists become arrays, other tables objects, nil and callbacks null; bytes that are not UTF-8 are replaced.
std::string toJson(const Value& value);

}  // namespace qm
