/*
 * Copies the full list and erases by value, so with all = {a, b, a} and remaining = {3} the first
 * a goes and {b, a} is left.
 */
#include "screens/play/hud/ExtraWordsRules.h"

#include <algorithm>

namespace qm {

std::vector<std::string> foundExtraWords(const std::vector<std::string>& all, const std::vector<int>& remaining) {
    std::vector<std::string> found = all;
    for (const int place : remaining) {
        if (place < 1 || place > std::ssize(all)) continue;
        const auto word = std::ranges::find(found, all[place - 1]);
        if (word != found.end()) found.erase(word);
    }
    return found;
}

}  // namespace qm
