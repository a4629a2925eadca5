/*
 * Compares saved counters with the milestone tables and opens the achievement dialog on a match.
 * For words, checking and showing are separate calls, so the caller can act in between; for
 * sections one call does both.
 */
#include "screens/common/Milestones.h"

#include <algorithm>
#include <span>

#include "data/TableConstant.h"
#include "player/save/SaveManager.h"
#include "ui/UIManager.h"

namespace qm {
namespace {

// Only an exact match counts: with milestones 10 and 50, a count of 50 gives id 2 and 51 gives
// nothing. The check therefore has to follow every increase.
std::optional<int> milestoneOf(int count, std::span<const int> milestones) {
    const auto found = std::ranges::find(milestones, count);
    if (found == milestones.end()) return std::nullopt;
    return static_cast<int>(found - milestones.begin()) + 1;
}

void showMilestone(const Args& args) {
    UIManager::getInstance().showDialogByName("AchievementDialog", kZorder::kNormalDialog, args);
}

}  // namespace

std::optional<int> reachedWordMilestone() {
    return milestoneOf(SaveManager::getInstance()._nWordsTryNum, TableConstant::CONST_ACHIEVEMENT_WORDS_NUM_INFOS);
}

void showWordMilestone(int id, std::function<void()> callbackOnClose) {
    showMilestone({{"type", "word"}, {"id", id}, {"callbackOnClose", Callback(std::move(callbackOnClose))}});
}

bool showSectionMilestoneIfReached() {
    const std::optional<int> id =
        milestoneOf(SaveManager::getInstance()._nSectionsTryNum, TableConstant::CONST_ACHIEVEMENT_SECTIONS_NUM_INFOS);
    if (id) showMilestone({{"type", "section"}, {"id", *id}});
    return id.has_value();
}

}  // namespace qm
