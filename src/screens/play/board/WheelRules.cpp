/*
 * Picks the tiles that spell a word and mixes wheel positions, working on plain lists without any
 * node.
 */
#include "screens/play/board/WheelRules.h"

#include <algorithm>

#include "base/Random.h"
#include "base/Strings.h"

namespace qm {

std::vector<std::size_t> tilesSpelling(std::span<const std::string> letters, std::string_view word) {
    std::vector<std::size_t> picked;
    for (const auto& character : lettersOf(word)) {
        for (std::size_t tile = 0; tile < letters.size(); ++tile) {
            // With tiles A, B, A the word ABA gives 0, 1, 2, as a picked tile is passed over.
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
        // The last position fills the gap: drawing P from P, Q, R leaves R, Q.
        place = positions.back();
        positions.pop_back();
    }
    return drawn;
}

}  // namespace qm
