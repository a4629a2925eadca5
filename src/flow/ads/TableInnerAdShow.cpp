/*
 * Works out each row on request from the English level table and the default rule.
 */
#include "flow/ads/TableInnerAdShow.h"

#include "data/levels/LevelTables.h"
#include "flow/ads/AdRules.h"

namespace qm {

std::optional<InnerAdShowRow> TableInnerAdShow::find(int sectionID) {
    const SectionTable* levels = LevelTables::getInstance().sections("TableNormalModeSectionEN");
    // A missing table or an ID above kLastID gives a null level, and so no row.
    const auto level = levels && sectionID <= kLastID ? levels->find(sectionID) : nullptr;
    if (!level) return std::nullopt;
    return InnerAdShowRow{level->ID, level->ChapterID, level->SectionIndex,
                          levelRuleShowsAd(ADSInfo::kDefaultLevelRule, level->Name)};
}

}  // namespace qm
