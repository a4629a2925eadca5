/*
 * Gathers a player's level, balances and tools into one flat table, and compares two such tables
 * to find a loss.
 */
#include "soak/Belongings.h"

#include <fmt/format.h>

#include "player/save/SaveManager.h"

namespace qm {

Table belongings(const Pilot& pilot) {
    const Value state = pilot.state();
    return Table(state["tools"].asTable())
        .set("level", SaveManager::getInstance()._nSectionID)
        .set("coin", state["balances"]["coin"])
        .set("money", state["balances"]["UserMoney"]);
}

std::string findLoss(const Table& before, const Table& after) {
    for (const auto& [what, amount] : before) {
        // Only names in before are looked up, so an empty before loses nothing; the first drop
        // ends the search.
        if (after[what].asNumber() < amount.asNumber())
            return fmt::format("{} fell from {} to {}\n", what.text(), amount.toText(), after[what].toText());
    }
    return "";
}

}  // namespace qm
