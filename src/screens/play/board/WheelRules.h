#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Geometry.h"

// Tiles are named by their place in the given list, from 0.

namespace qm {

class RandomSource;

/// For each character of the word the first tile that carries it and is still free. A character without one is skipped.
std::vector<std::size_t> tilesSpelling(std::span<const std::string> letters, std::string_view word);

/// Every order is equally likely, the unchanged one included.
std::vector<Vec2> shuffled(std::vector<Vec2> positions, RandomSource& random);

}  // namespace qm
