/*
 * Exercises level tables read from JSON-lines files in a temporary folder. A table is looked up by
 * name and its rows by ID. Opening a table only collects the IDs, and a row is parsed when it is
 * first asked for, so damage shows up at two different moments. The tests tell these apart by the
 * faults captured and by the count of rows still parsed.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "base/Files.h"
#include "base/TempDir.h"
#include "data/levels/LevelTables.h"
#include "data/levels/SectionId.h"
#include "support/Faults.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LevelTablesTest : public testing::Test {
protected:
    void write(const std::string& table, std::string_view text) {
        ASSERT_TRUE(writeFile(folder.path() + table + ".jsonl", text));
    }

    TempDir folder;
    // Built from the folder's path, so it must stay declared after the folder.
    LevelTables tables{folder.path()};
};

TEST_F(LevelTablesTest, GridWordsKeepTheirListedOrderAndCountLettersNotBytes) {
    // THÉ is three letters but four bytes in UTF-8, and has three cells. Sorting would put ID
    // first, and that word also equals the row's own key.
    write("TableCrossSection1FR",
          R"({"ID":100101,"position":{"THÉ":[[0,0],[1,0],[2,0]],"ÉTÉ":[[2,0],[2,1],[2,2]],"ID":[[4,0],[5,0]]}})");

    const auto row = tables.grids("TableCrossSection1FR")->find(100101);

    ASSERT_TRUE(row);
    EXPECT_THAT(row->position,
                ElementsAre(testing::Field(&GridWord::word, "THÉ"), testing::Field(&GridWord::word, "ÉTÉ"),
                            testing::Field(&GridWord::word, "ID")));
    EXPECT_THAT(row->position[1].cells, ElementsAre(GridCell{2, 0}, GridCell{2, 1}, GridCell{2, 2}));
    EXPECT_EQ(row, tables.grids("TableCrossSection1FR")->find(100101));
}

TEST_F(LevelTablesTest, BrokenLinesAreFaultsThatSpareTheOtherRows) {
    write("TableCrossSection1EN", R"({"ID":4,"position":{"CAT":[[0,0],[1,0],[2,0]]}}
not a row
{"ID":2,"position":{"CAT":[[0,0],[1,0]]}}
{"ID":4,"position":{}}
{"ID":1,"position":{}}
{"ID":3,"position":{"CAT":[[0,)");
    ExpectedFaults faults;

    const auto& table = *tables.grids("TableCrossSection1EN");
    EXPECT_THAT(table.ids(), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(faults.lines, ElementsAre(HasSubstr("line 2"), HasSubstr("line 4"))) << "no row is parsed yet";

    faults.lines.clear();
    EXPECT_FALSE(table.find(2));
    EXPECT_FALSE(table.find(5));
    // Rows 2 and 3 fail to parse, which leaves 1 and 4. The one word in row 4 shows that the first
    // line with an ID wins over a later one.
    ASSERT_EQ(table.rows().size(), 2U);
    EXPECT_EQ(table.rows()[1]->position.size(), 1U);
    EXPECT_THAT(faults.lines, ElementsAre(HasSubstr("row 2"), HasSubstr("row 3")));
}

TEST_F(LevelTablesTest, ALongRunThroughTheLevelsKeepsOnlyTheRowsInUseAndTheLatest) {
    std::string lines;
    for (int id = 1; id <= 300; ++id)
        lines += fmt::format(R"({{"ID":{},"position":{{"CAT":[[0,0],[1,0],[2,0]]}}}})"
                             "\n",
                             id);
    write("TableCrossSection1EN", lines);
    const auto& table = *tables.grids("TableCrossSection1EN");

    const auto first = table.find(1);
    for (int id = 2; id <= 300; ++id) ASSERT_EQ(table.find(id)->ID, id);
    // Row 1 has long left the latest rows, but the pointer held here keeps it alive and counted.
    EXPECT_EQ(table.countParsed(), GridTable::kReservedRows + 1) << "the latest, and the first, still held";
    EXPECT_EQ(table.find(1), first);

    EXPECT_THAT(table.find(2)->position, ElementsAre(testing::Field(&GridWord::word, "CAT"))) << "read anew";
    EXPECT_EQ(table.countParsed(), GridTable::kReservedRows) << "the first is among the latest again";
}

TEST_F(LevelTablesTest, AMissingFileIsAFaultButATableTheGameLacksIsNot) {
    ExpectedFaults faults;

    EXPECT_FALSE(tables.sections("TableChallengeModeSectionGE"));
    EXPECT_FALSE(tables.grids("TableCrossSection2GE"));
    EXPECT_TRUE(faults.lines.empty());

    // The file is missing, yet the table exists and is empty. Asking for it twice gives one fault.
    EXPECT_FALSE(tables.sections("TableNormalModeSectionEN")->find(kFirstSectionId));
    EXPECT_EQ(tables.sections("TableNormalModeSectionEN")->size(), 0U);
    EXPECT_THAT(faults.lines, ElementsAre(HasSubstr("TableNormalModeSectionEN")));
}

}  // namespace
}  // namespace qm
