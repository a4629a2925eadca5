/*
 * Turns a table's name into an open table. Each public method first checks the name against the
 * family and suffixes it knows, so an unknown name gives null without touching a file. A known
 * name goes to open(), which returns the table already held or builds it from the folder, the name
 * and ".jsonl".
 */
#include "data/levels/LevelTables.h"

#include <algorithm>
#include <initializer_list>

namespace qm {
namespace {

// The whole rest of the name must equal a suffix: "TableHowToPlayEN" leaves "EN". An empty suffix
// admits the bare family name.
bool isOneOf(std::string_view name, std::string_view family, std::initializer_list<std::string_view> suffixes) {
    return name.starts_with(family) && std::ranges::find(suffixes, name.substr(family.size())) != suffixes.end();
}

}  // namespace

LevelTables::LevelTables(std::string folder) : _folder(std::move(folder)) {
    // An empty folder gets no slash, which would turn a relative path into one from the root.
    if (!_folder.empty() && !_folder.ends_with('/')) _folder += '/';
}

template <class Rows>
const Rows* LevelTables::open(Opened<Rows>& opened, std::string_view name) {
    auto found = opened.find(name);
    if (found == opened.end()) found = opened.emplace(name, Rows(_folder + std::string(name) + ".jsonl")).first;
    // A std::map never moves its elements, so pointers handed out earlier stay valid as more
    // tables open.
    return &found->second;
}

const SectionTable* LevelTables::sections(std::string_view name) {
    const bool exists = isOneOf(name, "TableNormalModeSection", {"EN", "FR", "GE", "NewEN", "New31EN"}) ||
                        isOneOf(name, "TableChallengeModeSection", {"EN", "FR", ""});
    return exists ? open(_sections, name) : nullptr;
}

const ChapterTable* LevelTables::chapters(std::string_view name) {
    const bool exists = isOneOf(name, "TableNormalModeChapter", {"EN", "FR", "GE"}) ||
                        isOneOf(name, "TableChallengeModeChapter", {"EN", "FR", ""});
    return exists ? open(_chapters, name) : nullptr;
}

const GridTable* LevelTables::grids(std::string_view name) {
    const bool exists =
        isOneOf(name, "TableCrossSection", {"1EN", "2EN", "3EN", "1FR", "2FR", "3FR", "1GE", "1NewEN", "1New31EN"}) ||
        isOneOf(name, "TableChallengeCrossSection", {"EN", "FR"});
    return exists ? open(_grids, name) : nullptr;
}

const HowToPlayTable* LevelTables::howToPlay(std::string_view name) {
    return isOneOf(name, "TableHowToPlay", {"EN", "FR", "GE"}) ? open(_howToPlay, name) : nullptr;
}

}  // namespace qm
