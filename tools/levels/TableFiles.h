#pragma once

#include "PuzzleMaker.h"
#include "data/levels/LevelRows.h"

namespace qm::levels {

/// A level row with the columns that come from the puzzle filled in.
SectionRow sectionRowOf(int id, const Puzzle& puzzle);
GridRow gridRowOf(int id, const Puzzle& puzzle);
std::vector<std::string> toUtf8(const std::vector<Word>& words);

/// Collects the tables and writes them at the end, so that a run that fails leaves the folder as it was.
class TableFiles {
public:
    void add(const std::string& table, const SectionRow& row);
    void add(const std::string& table, const ChapterRow& row);
    void add(const std::string& table, const GridRow& row);
    void add(const std::string& table, const HowToPlayRow& row);

    void write(const std::string& folder) const;

private:
    std::map<std::string, std::string> _text;
};

}  // namespace qm::levels
