#pragma once

#include <optional>
#include <string>
#include <string_view>

// The save as texts under keys. Both pass through the host's encoding on their way to the KeyValueStore, and those two
// services are all that these functions need. What one frame writes reaches the disk together, at its end.

namespace qm {

/// Nothing when the key was never written, or its entry does not decode.
std::optional<std::string> findStr(std::string_view key);
std::string getStr(std::string_view key, std::string_view fallback);

void setStr(std::string_view key, std::string_view value);
/// Stores the number's decimal text.
void setStr(std::string_view key, double value);

void deleteStr(std::string_view key);

}  // namespace qm
