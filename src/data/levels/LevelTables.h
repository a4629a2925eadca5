#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "base/Service.h"
#include "data/levels/LevelTable.h"

namespace qm {

/// The level tables by name ("TableNormalModeSectionEN"), each opened on first use and kept for the whole run.
///
/// A name that the game has no table for (the daily challenge has no "GE" tables) gives null and is no fault.
/// Every other name gives a table: an empty one, after a fault, when its file cannot be read.
class LevelTables : public Service<LevelTables> {
public:
    /// `folder` holds the .jsonl files. Nothing is read yet.
    explicit LevelTables(std::string folder);

    /// "TableNormalModeSection" + EN, FR, GE, NewEN or New31EN; "TableChallengeModeSection" + EN, FR or nothing.
    const SectionTable* sections(std::string_view name);

    /// "TableNormalModeChapter" + EN, FR or GE; "TableChallengeModeChapter" + EN, FR or nothing.
    const ChapterTable* chapters(std::string_view name);

    /// "TableCrossSection" + 1EN to 3EN, 1FR to 3FR, 1GE, 1NewEN or 1New31EN; "TableChallengeCrossSection" + EN or FR.
    const GridTable* grids(std::string_view name);

    /// "TableHowToPlay" + EN, FR or GE.
    const HowToPlayTable* howToPlay(std::string_view name);

private:
    template <class Rows>
    using Opened = std::map<std::string, Rows, std::less<>>;

    template <class Rows>
    const Rows* open(Opened<Rows>& opened, std::string_view name);

    std::string _folder;
    Opened<SectionTable> _sections;
    Opened<ChapterTable> _chapters;
    Opened<GridTable> _grids;
    Opened<HowToPlayTable> _howToPlay;
};

}  // namespace qm
