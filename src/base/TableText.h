#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Value.h"

// Table text is the form of tables in the save, in some server values and in timeline events: {3,5,["key"]="text"}.

namespace qm {

/// The positional run first, then the other keys in their order. Nil gives the empty text.
std::string transformTableToStr(const Value& table);

/// Nothing for the empty text, and for malformed text, which is logged. Only data is accepted; nothing is run.
std::optional<Table> transformStrToTable(std::string_view text);

}  // namespace qm
