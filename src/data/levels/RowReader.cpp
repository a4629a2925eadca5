/*
 * Turns one line of a table into a typed row, or into nothing with a reason. Each parseRow()
 * parses the JSON, copies the columns into its row type and then, for all but the tutorial steps,
 * checks what play depends on. The small helpers convert lists and report refusals, so that a
 * parser can give up in a single statement.
 */
#include "data/levels/RowReader.h"

#include <algorithm>

#include "base/Json.h"
#include "base/Strings.h"

namespace qm {
namespace {

// The decltype names what `read` returns for a Value and so fixes the element type; that call is
// never run. Lists of numbers, texts, structs and even lists all go through here.
template <class Read>
auto listOf(const Value& list, Read read) {
    std::vector<decltype(read(list))> items;
    for (const auto& item : list.asTable().items()) items.push_back(read(item));
    return items;
}

std::vector<int> numbersOf(const Value& list) {
    return listOf(list, [](const Value& item) { return item.asInt(); });
}

std::vector<std::string> textsOf(const Value& list) {
    return listOf(list, [](const Value& item) { return item.asText(); });
}

// Returning nullopt_t rather than an optional lets the same call end a parser of any row type.
std::nullopt_t refuse(std::string& error, std::string reason) {
    error = std::move(reason);
    return std::nullopt;
}

// Runs for every section row, including normal levels, where these columns are absent and the
// fields stay at their defaults.
void readDatedChallengeColumns(const Value& json, SectionRow& row) {
    row.ChallengeType = json["ChallengeType"].asInt();
    row.StarDisplayInfo = listOf(json["StarDisplayInfo"], [](const Value& line) {
        return StarDisplayRow{line["blocks"].asInt(), line["star"].asInt()};
    });
    row.StarsTotal = json["StarsTotal"].asInt();
    row.StarsReward = numbersOf(json["StarsReward"]);
    // The outer list yields one inner list for each answer, which numbersOf() reads in turn.
    row.LimitedLettersPos = listOf(json["LimitedLettersPos"], numbersOf);
}

// Elements count from 1: column first, then row. The fallback is -1 because 0 is a real
// coordinate; hasCellForEachLetter() then refuses the cell.
GridCell cellOf(const Value& pair) { return {pair[1].asInt(-1), pair[2].asInt(-1)}; }

// Counts letters, not bytes: "FÊTE" takes five bytes in UTF-8 but needs four cells. The test for
// more than 0 refuses an empty word, which would otherwise match an empty list of cells.
bool hasCellForEachLetter(const GridWord& entry) {
    const int letters = getLettersNumFromStr(entry.word);
    return letters > 0 && letters == std::ssize(entry.cells) &&
           std::ranges::all_of(entry.cells, [](GridCell cell) { return cell.column >= 0 && cell.row >= 0; });
}

}  // namespace

template <>
std::optional<SectionRow> parseRow(std::string_view line, std::string& error) {
    const auto parsed = parseJson(line, &error);
    // The JSON parser was handed `error` itself, so there is no reason to add here.
    if (!parsed) return std::nullopt;
    const Value& json = *parsed;
    SectionRow row;
    row.ID = json["ID"].asInt();
    row.VersionID = json["VersionID"].asInt();
    row.needEvaluate = json["needEvaluate"].asInt();
    row.needAppEvaluate = json["needAppEvaluate"].asInt();
    row.ChapterID = json["ChapterID"].asInt();
    row.SectionIndex = json["SectionIndex"].asInt();
    row.Name = json["Name"].asInt();
    // Left empty when the column is no number, so that a level without a theme differs from one
    // that names theme 0.
    if (json["ThemeID"].isNumber()) row.ThemeID = json["ThemeID"].asInt();
    for (const auto& [currency, amount] : json["FirstReward"].asTable())
        row.FirstReward[currency.text()] = amount.asInt();
    row.TigerRandomRange = numbersOf(json["TigerRandomRange"]);
    row.UnLimitedTimeRewardAnswerIndex = numbersOf(json["UnLimitedTimeRewardAnswerIndex"]);
    row.UnLimitedTimeReward = numbersOf(json["UnLimitedTimeReward"]);
    row.LettersInitialLocation = json["LettersInitialLocation"].asText();
    row.LettersInitialLocationSpecial = json["LettersInitialLocationSpecial"].asText();
    row.Letters = textsOf(json["Letters"]);
    row.LettersSpecial = textsOf(json["LettersSpecial"]);
    row.Answers = textsOf(json["Answers"]);
    row.AnswersSpecial = textsOf(json["AnswersSpecial"]);
    row.ExtraWords = textsOf(json["ExtraWords"]);
    readDatedChallengeColumns(json, row);

    // Both count from 1, so a column that is absent and stays 0 is refused as well.
    if (row.ChapterID < 1 || row.SectionIndex < 1) return refuse(error, "it has no place in a chapter");
    if (row.Letters.empty() || std::ranges::any_of(row.Letters, &std::string::empty))
        return refuse(error, "it lacks letters");
    // Empty is allowed and means no range; anything else must hold exactly two numbers.
    if (!row.TigerRandomRange.empty() && row.TigerRandomRange.size() != 2)
        return refuse(error, "TigerRandomRange is not a pair");
    return row;
}

template <>
std::optional<ChapterRow> parseRow(std::string_view line, std::string& error) {
    const auto parsed = parseJson(line, &error);
    if (!parsed) return std::nullopt;
    const Value& json = *parsed;
    // Filled by position: the values must follow the order of the members in ChapterRow.
    ChapterRow row{json["ID"].asInt(), json["Name"].asText(), numbersOf(json["SectionIDs"]),
                   json["ChallengeType"].asInt()};
    if (row.SectionIDs.empty()) return refuse(error, "it lists no levels");
    return row;
}

template <>
std::optional<GridRow> parseRow(std::string_view line, std::string& error) {
    const auto parsed = parseJson(line, &error);
    if (!parsed) return std::nullopt;
    const Value& json = *parsed;
    if (!json["position"].isTable()) return refuse(error, "it has no position");
    GridRow row{json["ID"].asInt(), {}};
    // The sort after this loop finds each word in the line with its quotes on, so "ART" is not
    // found inside "CART". It searches from the end: a word spelled "ID" would otherwise match the
    // key that opens the row.
    for (const auto& [word, cells] : json["position"].asTable()) {
        row.position.push_back({word.text(), listOf(cells, cellOf)});
        // Checked word by word, while the word is at hand for the message; one bad word refuses
        // the whole grid.
        if (!hasCellForEachLetter(row.position.back()))
            return refuse(error, "the cells of " + word.text() + " do not match its letters");
    }
    // A parsed object is sorted by key; the listed order is that of the keys in the line.
    std::ranges::stable_sort(row.position, {},
                             [&](const GridWord& entry) { return line.rfind('"' + entry.word + '"'); });
    return row;
}

template <>
std::optional<HowToPlayRow> parseRow(std::string_view line, std::string& error) {
    const auto parsed = parseJson(line, &error);
    if (!parsed) return std::nullopt;
    const Value& json = *parsed;
    // Takes any line that parses as JSON, with no check of the columns, and fills the members by
    // position.
    return HowToPlayRow{json["ID"].asInt(), json["SectionID"].asInt(), numbersOf(json["PageIndexes"]),
                        json["ShowWhenEnterGameRightNow"].asInt()};
}

}  // namespace qm
