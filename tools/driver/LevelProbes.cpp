#include "base/Json.h"
#include "base/Strings.h"
#include "driver/Probes.h"
#include "screens/play/Play.h"
#include "screens/play/answer/AnswerArea.h"
#include "screens/play/board/DesktopLayer.h"

namespace qm {
namespace {

Table describeCell(const AnswerSnapshot::Cell& cell) {
    return {{"column", cell.column},       {"row", cell.row},      {"letter", cell.letter},
            {"state", nameOf(cell.state)}, {"x", cell.position.x}, {"y", cell.position.y}};
}

}  // namespace

Value describeLevel() {
    const AnswerArea* area = currentAnswerArea();
    if (!area) return jsonNull();
    const SectionRow& level = *currentSection();
    const AnswerSnapshot answers = area->snapshot();
    Table cells = Table::list();
    for (const AnswerSnapshot::Cell& cell : answers.cells) cells.append(describeCell(cell));
    return Table{{"id", level.ID},
                 {"name", level.Name},
                 {"letters", Table::listOf(level.Letters)},
                 {"words", Table::listOf(answers.words)},
                 {"left", Table::listOf(answers.left)},
                 {"extra", Table::listOf(answers.extra)},
                 {"cells", std::move(cells)}};
}

std::optional<std::vector<Vec2>> strokeFor(std::string_view word) {
    const DesktopLayer* board = currentBoard();
    if (!board) return std::nullopt;
    std::vector<Vec2> way = board->getWayOf(word);
    if (std::ssize(way) != getLettersNumFromStr(word)) return std::nullopt;
    return way;
}

}  // namespace qm
