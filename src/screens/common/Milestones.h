#pragma once

#include <functional>
#include <optional>

// Round counts of words found and of levels played, which "AchievementDialog" celebrates. Only a count that is exactly
// a milestone reaches it; an id is the milestone's place in its list, from 1.

namespace qm {

std::optional<int> reachedWordMilestone();
void showWordMilestone(int id, std::function<void()> callbackOnClose);

/// For a result dialog, once, after it has counted its level. Answers whether a milestone opened.
bool showSectionMilestoneIfReached();

}  // namespace qm
