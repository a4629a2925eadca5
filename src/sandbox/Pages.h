#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qm::sandbox {

/// The HTML of the policy, terms, rating or share page that the game opens in a browser at this path.
std::optional<std::string> findPage(std::string_view path);

}  // namespace qm::sandbox
