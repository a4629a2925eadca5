/*
 * Reads the level in play off the live screen objects and turns it into plain values.
 * `describeLevel` joins three sources: the current section for what the level is, a snapshot of
 * the answer area for its progress, and the board for the tiles. `strokeFor` asks the same board
 * for the points to swipe. Both look up the current objects anew on every call and keep nothing
 * between calls.
 */
#include "base/Json.h"
#include "base/Strings.h"
#include "driver/Probes.h"
#include "screens/play/Play.h"
#include "screens/play/answer/AnswerArea.h"
#include "screens/play/board/DesktopLayer.h"
#include "screens/play/board/LetterNode.h"
#include "ui/state/StateMachine.h"

namespace qm {
namespace {

Table describeCell(const AnswerSnapshot::Cell& cell) {
    return {{"column", cell.column},       {"row", cell.row},      {"letter", cell.letter},
            {"state", nameOf(cell.state)}, {"x", cell.position.x}, {"y", cell.position.y}};
}

// A linear search by the first of each pair; a state that is not in the table reads "unknown"
// instead of failing the whole description.
const char* nameOfLetterState(int state) {
    using namespace kType::kState::kLetter;
    constexpr std::pair<int, const char*> kNames[] = {
        {kIdle, "kIdle"},     {kConnect, "kConnect"},     {kCorrect, "kCorrect"}, {kError, "kError"},
        {kAppear, "kAppear"}, {kDisappear, "kDisappear"}, {kSpecial, "kSpecial"}};
    const auto found = std::ranges::find(kNames, state, &std::pair<int, const char*>::first);
    return found == std::end(kNames) ? "unknown" : found->second;
}

Table describeTiles(const DesktopLayer& board) {
    Table tiles = Table::list();
    // The loop goes by index because `isJoined` asks for the tile's place among the letter nodes,
    // not for the tile.
    for (std::size_t index = 0; index < board.getLetterNodes().size(); ++index) {
        const LetterNode& tile = *board.getLetterNodes()[index];
        const Rect square = tile.getTouchRect();
        tiles.append(Table{{"letter", tile.getValue()},
                           {"state", nameOfLetterState(tile.getStateMachine().getCurState()->getTypeID())},
                           {"x", tile.getPosition().x},
                           {"y", tile.getPosition().y},
                           {"square", Table::list({square.x, square.y, square.width, square.height})},
                           {"scale", tile.findDescendant("Sprite_tile")->getScale()},
                           {"joined", board.isJoined(index)}});
    }
    return tiles;
}

}  // namespace

Value describeLevel() {
    // An answer area is taken to mean that a section is current too, so this test has to stay
    // ahead of the dereference of `currentSection` below.
    const AnswerArea* area = currentAnswerArea();
    if (!area) return jsonNull();
    const SectionRow& level = *currentSection();
    const AnswerSnapshot answers = area->snapshot();
    Table cells = Table::list();
    for (const AnswerSnapshot::Cell& cell : answers.cells) cells.append(describeCell(cell));
    // With an answer area but no board, "tiles" is a null, which a reader can tell from the empty
    // list of a board without tiles.
    return Table{{"id", level.ID},
                 {"name", level.Name},
                 {"letters", Table::listOf(level.Letters)},
                 {"words", Table::listOf(answers.words)},
                 {"left", Table::listOf(answers.left)},
                 {"extra", Table::listOf(answers.extra)},
                 {"cells", std::move(cells)},
                 {"tiles", currentBoard() ? Value(describeTiles(*currentBoard())) : jsonNull()}};
}

std::optional<std::vector<Vec2>> strokeFor(std::string_view word) {
    const DesktopLayer* board = currentBoard();
    if (!board) return std::nullopt;
    std::vector<Vec2> way = board->getWayOf(word);
    // A way that covers only part of the word is refused: three points for a word counted as five
    // letters answer nothing, not a stroke that spells something else.
    if (std::ssize(way) != getLettersNumFromStr(word)) return std::nullopt;
    return way;
}

}  // namespace qm
