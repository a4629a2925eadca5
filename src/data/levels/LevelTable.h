#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/levels/LevelRows.h"

namespace qm {

/// A table file with one JSON row a line, each starting with its "ID". Opening it only notes where the lines are;
/// a row is read and parsed when asked for. A row lives while someone holds it, and the latest few rows asked for
/// stay in reserve, so that a long run through the levels does not keep every level it passed.
template <class Row>
class LevelTable {
public:
    /// How many of the latest rows stay parsed when nobody holds them: enough for the levels around the one being
    /// played, which are asked for again and again.
    static constexpr std::size_t kReservedRows = 64;

    /// A file that cannot be read is a fault and gives an empty table; a line without a usable id is a fault and is
    /// skipped.
    explicit LevelTable(std::string path);

    /// Null when there is no such row, or when it is broken (a fault). The same row is handed out while it lives.
    std::shared_ptr<const Row> find(int id) const;

    /// Whether the table lists the id; parses nothing.
    bool contains(int id) const;

    /// Every id, ascending.
    const std::vector<int>& ids() const { return _ids; }
    std::size_t size() const { return _ids.size(); }

    /// Every sound row, by ascending id. Parses the whole table: prefer ids() and find() for a large one.
    std::vector<std::shared_ptr<const Row>> rows() const;

    /// How many rows are parsed and held, by the reserve or by others.
    std::size_t countParsed() const;

private:
    struct Line {
        std::size_t offset = 0;
        std::size_t length = 0;
    };

    std::optional<Row> readRow(int id, Line line) const;
    void keepInReserve(const std::shared_ptr<const Row>& row) const;

    std::string _path;
    std::vector<int> _ids;
    std::vector<Line> _lines;  ///< Parallel to _ids.
    mutable std::map<int, std::weak_ptr<const Row>> _parsed;
    mutable std::deque<std::shared_ptr<const Row>> _reserve;  ///< The latest first.
    /// Remembered so that each broken row is reported once.
    mutable std::set<int> _broken;
};

using SectionTable = LevelTable<SectionRow>;
using ChapterTable = LevelTable<ChapterRow>;
using GridTable = LevelTable<GridRow>;
using HowToPlayTable = LevelTable<HowToPlayRow>;

/// The number of levels that the table holds of a normal chapter, counted up to the first missing index.
int countChapterLevels(const SectionTable& sections, int chapter);

}  // namespace qm
