#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Value.h"

namespace qm {

/// The root of an XML property list, by resource name or path. A missing or malformed one is a fault.
std::optional<Value> readPlist(const std::string& file);

/// The numbers in a text such as "{{1,2},{3,4}}".
std::vector<float> numbersIn(std::string_view text);

}  // namespace qm
