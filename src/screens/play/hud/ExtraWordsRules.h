#pragma once

#include <string>
#include <vector>

namespace qm {

/// The level's extra words, in its order, less one occurrence for each remaining place (from 1). A place beyond the
/// list is ignored.
std::vector<std::string> foundExtraWords(const std::vector<std::string>& all, const std::vector<int>& remaining);

}  // namespace qm
