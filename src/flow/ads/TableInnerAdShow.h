#pragma once

#include <optional>

namespace qm {

/// Whether an interstitial follows a level.
struct InnerAdShowRow {
    int ID;
    int ChapterID;
    int SectionIndex;
    bool show;
};

/// The default level-clear rule, written out for the English levels of the first 94 chapters. The policy does not read
/// it: it goes by the rule in force, which the server may change.
namespace TableInnerAdShow {
inline constexpr int kLastID = 109406;
std::optional<InnerAdShowRow> find(int sectionID);
}  // namespace TableInnerAdShow

}  // namespace qm
