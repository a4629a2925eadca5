/*
 * Indexes a table file of one JSON row a line and parses rows only when they are asked for. The
 * constructor scans the file once, keeping ids and line positions in two parallel vectors sorted
 * by id. A lookup searches those ids, tries the weak pointers to living rows, and otherwise
 * reopens the file at the noted offset and parses that line. Lookups are const yet change the
 * mutable caches.
 */
#include "data/levels/LevelTable.h"

#include <algorithm>
#include <charconv>
#include <fstream>

#include "base/Log.h"
#include "data/levels/RowReader.h"
#include "data/levels/SectionId.h"

namespace qm {
namespace {

// Matches the opening bytes exactly, so a space after the colon means no id. Digits are read up to
// the first other character; a number too large for int also gives nothing.
std::optional<int> leadingId(std::string_view line) {
    constexpr std::string_view kStart = R"({"ID":)";
    int id = 0;
    if (!line.starts_with(kStart) ||
        std::from_chars(line.data() + kStart.size(), line.data() + line.size(), id).ec != std::errc{})
        return std::nullopt;
    return id;
}

}  // namespace

template <class Row>
LevelTable<Row>::LevelTable(std::string path) : _path(std::move(path)) {
    // Binary mode keeps offsets equal to byte positions, which readRow() later seeks to.
    std::ifstream file(_path, std::ios::binary);
    std::size_t offset = 0;
    int lineNumber = 1;
    // The 1 added is the newline that getline drops: after a first line of 40 bytes the second
    // starts at 41. Skipped lines advance the offset too.
    for (std::string text; std::getline(file, text); offset += text.size() + 1, ++lineNumber) {
        if (text.empty()) continue;
        const auto id = leadingId(text);
        // Of two lines with the same id, the first stays.
        if (!id || contains(*id)) {
            reportFault("{}: line {} does not start with an ID of its own", _path, lineNumber);
            continue;
        }
        // One index serves both vectors, which keeps them parallel: adding 7 to ids {5, 9} puts
        // its id and its line at 1.
        const auto place = std::ranges::lower_bound(_ids, *id) - _ids.begin();
        _ids.insert(_ids.begin() + place, *id);
        _lines.insert(_lines.begin() + place, Line{offset, text.size()});
    }
    if (offset == 0) reportFault("{}: the level table is missing or empty", _path);
}

template <class Row>
bool LevelTable<Row>::contains(int id) const {
    return std::ranges::binary_search(_ids, id);
}

template <class Row>
std::shared_ptr<const Row> LevelTable<Row>::find(int id) const {
    const auto listed = std::ranges::lower_bound(_ids, id);
    if (listed == _ids.end() || *listed != id || _broken.contains(id)) return nullptr;
    const auto known = _parsed.find(id);
    // An entry can outlast its row; lock() then gives null and the row is parsed again.
    std::shared_ptr<const Row> row = known == _parsed.end() ? nullptr : known->second.lock();
    if (!row) {
        auto read = readRow(id, _lines[listed - _ids.begin()]);
        if (!read) {
            _broken.insert(id);
            return nullptr;
        }
        row = std::make_shared<const Row>(std::move(*read));
        // Clearing dead entries at each parse keeps the map from growing with every row ever read.
        std::erase_if(_parsed, [](const auto& entry) { return entry.second.expired(); });
        _parsed[id] = row;
    }
    keepInReserve(row);
    return row;
}

template <class Row>
void LevelTable<Row>::keepInReserve(const std::shared_ptr<const Row>& row) const {
    if (!_reserve.empty() && _reserve.front() == row) return;
    // Removing the earlier entry first gives a row one slot at most, so the reserve holds distinct
    // rows.
    std::erase(_reserve, row);
    _reserve.push_front(row);
    if (_reserve.size() > kReservedRows) _reserve.pop_back();
}

template <class Row>
std::vector<std::shared_ptr<const Row>> LevelTable<Row>::rows() const {
    std::vector<std::shared_ptr<const Row>> sound;
    for (const int id : _ids)
        if (auto row = find(id)) sound.push_back(std::move(row));
    return sound;
}

template <class Row>
std::size_t LevelTable<Row>::countParsed() const {
    return std::ranges::count_if(_parsed, [](const auto& entry) { return !entry.second.expired(); });
}

template <class Row>
std::optional<Row> LevelTable<Row>::readRow(int id, Line line) const {
    std::ifstream file(_path, std::ios::binary);
    std::string text(line.length, '\0');
    file.seekg(static_cast<std::streamoff>(line.offset)).read(text.data(), std::ssize(text));
    // This text survives only if the read fails or another id stands at the offset; otherwise
    // parseRow() supplies its own reason.
    std::string error = "the file has changed since it was opened";
    auto row = file && leadingId(text) == id ? parseRow<Row>(text, error) : std::nullopt;
    if (!row) reportFault("{}: row {} is broken: {}", _path, id, error);
    return row;
}

// The templates are defined in this file, so a new row type needs a line here and a parseRow() of
// its own.
template class LevelTable<SectionRow>;
template class LevelTable<ChapterRow>;
template class LevelTable<GridRow>;
template class LevelTable<HowToPlayRow>;

int countChapterLevels(const SectionTable& sections, int chapter) {
    // With 100301, 100302 and 100304 listed, chapter 3 counts 2.
    int count = 0;
    while (sections.contains(normalSectionId(chapter, count + 1))) ++count;
    return count;
}

}  // namespace qm
