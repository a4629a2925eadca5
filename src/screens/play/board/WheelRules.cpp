#include "screens/play/board/WheelRules.h"

#include <algorithm>

#include "base/Random.h"
#include "base/Strings.h"

namespace qm {
namespace {

float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

}  // namespace

std::vector<std::size_t> tilesAlong(std::span<const Disc> tiles, Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    const auto progressAt = [&](std::size_t tile) {
        return from == to ? 0 : std::clamp(dot(tiles[tile].center - from, way) / dot(way, way), 0.f, 1.f);
    };
    std::vector<std::size_t> met;
    for (std::size_t tile = 0; tile < tiles.size(); ++tile)
        if (lerp(from, to, progressAt(tile)).distanceTo(tiles[tile].center) <= tiles[tile].radius) met.push_back(tile);
    std::ranges::stable_sort(met, {}, progressAt);
    return met;
}

std::vector<std::size_t> tilesSpelling(std::span<const std::string> letters, std::string_view word) {
    std::vector<std::size_t> picked;
    for (const auto& character : lettersOf(word)) {
        for (std::size_t tile = 0; tile < letters.size(); ++tile) {
            if (letters[tile] != character || std::ranges::count(picked, tile) > 0) continue;
            picked.push_back(tile);
            break;
        }
    }
    return picked;
}

std::vector<Vec2> shuffled(std::vector<Vec2> positions, RandomSource& random) {
    std::vector<Vec2> drawn;
    while (!positions.empty()) {
        Vec2& place = positions[random.between(1, static_cast<int>(positions.size())) - 1];
        drawn.push_back(place);
        place = positions.back();
        positions.pop_back();
    }
    return drawn;
}

}  // namespace qm
