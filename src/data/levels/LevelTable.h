#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/levels/LevelRows.h"

namespace qm {

/// A table file with one JSON row a line, each starting with its "ID". Opening it only notes where the lines are;
/// a row is read and parsed when first asked for.
template <class Row>
class LevelTable {
public:
    /// A file that cannot be read is a fault and gives an empty table; a line without a usable id is a fault and is
    /// skipped.
    explicit LevelTable(std::string path);

    /// Null when there is no such row, or when it is broken (a fault). The row lives as long as the table.
    const Row* find(int id) const;

    /// Whether the table lists the id; parses nothing.
    bool contains(int id) const;

    /// Every id, ascending.
    const std::vector<int>& ids() const { return _ids; }
    std::size_t size() const { return _ids.size(); }

    /// Every sound row, by ascending id. Parses the whole table: prefer ids() and find() for a large one.
    std::vector<const Row*> rows() const;

private:
    struct Line {
        std::size_t offset = 0;
        std::size_t length = 0;
    };

    std::optional<Row> readRow(int id, Line line) const;

    std::string _path;
    std::vector<int> _ids;
    std::vector<Line> _lines;  ///< Parallel to _ids.
    mutable std::map<int, std::optional<Row>> _parsed;
};

using SectionTable = LevelTable<SectionRow>;
using ChapterTable = LevelTable<ChapterRow>;
using GridTable = LevelTable<GridRow>;
using HowToPlayTable = LevelTable<HowToPlayRow>;

/// The number of levels that the table holds of a normal chapter, counted up to the first missing index.
int countChapterLevels(const SectionTable& sections, int chapter);

}  // namespace qm
