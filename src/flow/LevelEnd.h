#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qm {

/// A level's own analytics event at its end, which the host files under the mode's name.
struct LevelEndEvent {
    std::string name;
    std::string_view mode;
};

/// Reports the end of the level that GamingManager started, won or not: to the host's analytics the coin balance and
/// the seconds played, then `event` if there is one; to the game server the EndSection record, and a sync of the game
/// data. A result screen sends it once, as it opens.
void reportLevelEnd(int levelId, const std::optional<LevelEndEvent>& event);

}  // namespace qm
