/*
 * Turns puzzles into table rows, and rows into text with one JSON object to a line. sectionRowOf
 * and gridRowOf fill only the columns that follow from a puzzle; the add overloads then append
 * each row to the text of its table, in the order of the calls. The disk is not touched until
 * write, which gives each table a file of its own. The JSON type keeps its keys in the order they
 * were set, so the order of the statements here is the order of the columns.
 */
#include "TableFiles.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace qm::levels {
namespace {

using Json = nlohmann::ordered_json;

Json columnsOfLevel(const SectionRow& row) {
    Json json = {{"ID", row.ID},
                 {"VersionID", row.VersionID},
                 {"needEvaluate", row.needEvaluate},
                 {"needAppEvaluate", row.needAppEvaluate},
                 {"ChapterID", row.ChapterID},
                 {"SectionIndex", row.SectionIndex},
                 {"Name", row.Name}};
    // Without a theme the key is left out altogether, not written as null; an empty
    // TigerRandomRange is left out in the same way.
    if (row.ThemeID) json["ThemeID"] = *row.ThemeID;
    json["FirstReward"] = row.FirstReward;
    if (!row.TigerRandomRange.empty()) json["TigerRandomRange"] = row.TigerRandomRange;
    json["UnLimitedTimeRewardAnswerIndex"] = row.UnLimitedTimeRewardAnswerIndex;
    json["UnLimitedTimeReward"] = row.UnLimitedTimeReward;
    json["LettersInitialLocation"] = row.LettersInitialLocation;
    json["Letters"] = row.Letters;
    json["LettersSpecial"] = row.LettersSpecial;
    json["Answers"] = row.Answers;
    json["AnswersSpecial"] = row.AnswersSpecial;
    json["ExtraWords"] = row.ExtraWords;
    return json;
}

// Unlike a plain level, a row without a theme gets theme 1 here, so the column is there in each
// row.
Json columnsOfDatedChallenge(const SectionRow& row) {
    Json json = {{"ID", row.ID},
                 {"ChallengeType", row.ChallengeType},
                 {"ChapterID", row.ChapterID},
                 {"SectionIndex", row.SectionIndex},
                 {"Name", row.Name},
                 {"ThemeID", row.ThemeID.value_or(1)},
                 {"FirstReward", row.FirstReward},
                 {"LettersInitialLocation", row.LettersInitialLocation}};
    // The first push_back turns the unset key into an array, so a row without star lines has no
    // StarDisplayInfo at all.
    for (const auto& line : row.StarDisplayInfo)
        json["StarDisplayInfo"].push_back({{"blocks", line.blocks}, {"star", line.star}});
    if (!row.StarsReward.empty()) {
        json["StarsTotal"] = row.StarsTotal;
        json["StarsReward"] = row.StarsReward;
    }
    json["Letters"] = row.Letters;
    json["Answers"] = row.Answers;
    if (!row.LimitedLettersPos.empty()) json["LimitedLettersPos"] = row.LimitedLettersPos;
    json["ExtraWords"] = row.ExtraWords;
    return json;
}

}  // namespace

std::vector<std::string> toUtf8(const std::vector<Word>& words) {
    std::vector<std::string> texts;
    for (const auto& word : words) texts.push_back(toUtf8(word));
    return texts;
}

SectionRow sectionRowOf(int id, const Puzzle& puzzle) {
    SectionRow row;
    row.ID = id;
    // A wheel of seven letters gives LettersInitialLocationFor7_001.csb. The size counts letters
    // because a Word has one byte for each.
    row.LettersInitialLocation = "LettersInitialLocationFor" + std::to_string(puzzle.letters.size()) + "_001.csb";
    // Each letter is converted by itself, so É becomes one entry of two UTF-8 bytes and is never
    // split.
    for (const char letter : puzzle.letters) row.Letters.push_back(toUtf8(Word(1, letter)));
    row.ExtraWords = toUtf8(puzzle.extraWords);
    return row;
}

GridRow gridRowOf(int id, const Puzzle& puzzle) {
    GridRow row{id, {}};
    for (const auto& placed : puzzle.grid) {
        GridWord word{toUtf8(placed.word), {}};
        // A word of three letters that starts at column 2, row 3 covers (2,3), (3,3), (4,3) when
        // it runs across and (2,3), (2,4), (2,5) when it runs down.
        for (int i = 0; i < std::ssize(placed.word); ++i)
            word.cells.push_back(placed.isAcross ? GridCell{placed.column + i, placed.row}
                                                 : GridCell{placed.column, placed.row + i});
        row.position.push_back(std::move(word));
    }
    return row;
}

void TableFiles::add(const std::string& table, const SectionRow& row) {
    // The challenge type alone picks the set of columns. dump without an indent puts no line break
    // in the object, so the newline marks the end of a row.
    _text[table] += (row.ChallengeType != 0 ? columnsOfDatedChallenge(row) : columnsOfLevel(row)).dump() + '\n';
}

void TableFiles::add(const std::string& table, const ChapterRow& row) {
    Json json = {{"ID", row.ID}};
    if (row.ChallengeType != 0)
        json["ChallengeType"] = row.ChallengeType;
    else
        json["Name"] = row.Name;
    json["SectionIDs"] = row.SectionIDs;
    _text[table] += json.dump() + '\n';
}

void TableFiles::add(const std::string& table, const GridRow& row) {
    Json json = {{"ID", row.ID}};
    for (const auto& [word, cells] : row.position)
        for (const auto& cell : cells) json["position"][word].push_back({cell.column, cell.row});
    // Cells are stored under their word as pairs, column first: [[2,3],[3,3]].
    _text[table] += json.dump() + '\n';
}

void TableFiles::add(const std::string& table, const HowToPlayRow& row) {
    const Json json = {{"ID", row.ID},
                       {"SectionID", row.SectionID},
                       {"PageIndexes", row.PageIndexes},
                       {"ShowWhenEnterGameRightNow", row.ShowWhenEnterGameRightNow}};
    _text[table] += json.dump() + '\n';
}

void TableFiles::write(const std::string& folder) const {
    for (const auto& [table, text] : _text) {
        const auto path = folder + "/" + table + ".jsonl";
        // The flush brings the buffered text out before the stream is tested, so a full disk is
        // noticed here and not lost when the stream closes.
        if (!(std::ofstream(path) << text << std::flush)) fail("cannot write " + path);
    }
}

}  // namespace qm::levels
