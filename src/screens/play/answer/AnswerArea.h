#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Service.h"
#include "data/Types.h"
#include "screens/play/answer/AnswerTypes.h"
#include "ui/Node.h"

namespace qm {

/// Cells for an overlay to mark: points of the grid root, which has `scale` and lies at `origin` on the screen.
struct GridMarks {
    std::vector<Vec2> positions;
    float scale = 1;
    Vec2 origin;
};

/// A word that was given away, and where its middle cell is on the screen.
struct GiftWord {
    std::string word;
    Vec2 position;
};

/// How a level stands, for whoever only looks.
struct AnswerSnapshot {
    struct Cell {
        int column = 0;
        int row = 0;
        std::string letter;
        CellState state = CellState::kHide;
        Vec2 position;  ///< Of its centre on the screen.
    };

    std::vector<std::string> words;
    std::vector<std::string> left;   ///< The words not found yet.
    std::vector<std::string> extra;  ///< The extra words not found yet.
    std::vector<Cell> cells;
};

/// Where a level's words are judged and shown, as the board, the HUD and the tools know it. The board places it and
/// calls update() each frame; the area ends the level by itself.
///
/// Only the first group of operations is asked of every area. The others do nothing unless the area has them.
class AnswerArea : public Node {
public:
    /// Judges a word and acts on the result. `isHint` delays the reveal of a word that other letters completed.
    virtual CheckResult checkAnswer(const std::string& content, bool isHint = false) = 0;
    /// Whether nothing is left to reveal. The wheel and the tools take no touches then.
    virtual bool isAllWordsShown() const = 0;
    /// Gives a letter away, unpaid, and answers what to log for it; nothing when there is none to give.
    virtual std::optional<std::string> hintNextLetter() = 0;
    virtual void refreshTheme() = 0;
    virtual AnswerSnapshot snapshot() const = 0;

    /// A tool that the area does not serve must be neither offered nor charged for.
    virtual bool serves(kType::kTools tool) const { return tool == kType::kTools::kRandom; }
    /// The board calls it once the area is in its place.
    virtual void showNextGold() {}
    /// The word for the tutorial hand to trace.
    virtual std::optional<std::string> getAnswerFromLeft() const { return {}; }
    /// Frames a found word.
    virtual void drawSelectedMask(const std::string& word) {}
    /// Where the star bar is on the screen, in an area that has one.
    virtual std::optional<Vec2> getStarBarPosition() const { return {}; }

    // The target. The area takes the tap on a cell, and the payment, while the HUD is in target mode.

    /// The hidden cells.
    virtual GridMarks getNodePosition() const { return {}; }

    // The bomb. The area hands taps on cells to the overlay, which pays.

    /// The cells of the words not found yet; a crossing comes once for each of them.
    virtual GridMarks getWordPosition() const { return {}; }
    /// Picks the word through a cell and answers its cells. A cell with nothing to reveal drops the pick.
    virtual std::optional<GridMarks> getBombPosition(GridCell position) { return {}; }
    /// Whether showAnswer() would reveal a word now: the pick may have been found meanwhile.
    virtual bool canShowAnswer() const { return false; }
    /// Judges the picked word; nothing without one.
    virtual std::optional<CheckResult> showAnswer() { return {}; }

    // The gifts for a player who is stuck.

    /// Restarts the wait for the next offer of help.
    virtual void resetLuckyBoxCount() {}
    /// Hints 1 or 3 random cells and answers that many points of the screen; none when no cell is hidden.
    virtual std::vector<Vec2> getHintLetterPosition(int count) { return {}; }
    /// Reveals a random word.
    virtual std::optional<GiftWord> getHideWordPosition() { return {}; }

protected:
    using Node::Node;
};

/// The role of the layer "BombDialog" towards the area.
class BombOverlay {
public:
    virtual void updateAnswerIcons(bool isSelect, GridCell cell) = 0;

protected:
    ~BombOverlay() = default;
};

/// The role of the layer "PointDialog" towards the area.
class TargetOverlay {
public:
    /// The cell at this point of the grid root has been revealed.
    virtual void updateEffect(Vec2 pos) = 0;

protected:
    ~TargetOverlay() = default;
};

/// Makes the areas of challenge levels. The application constructs it with the daily challenge's function.
class ChallengeAreas : public Service<ChallengeAreas> {
public:
    using Factory = std::function<std::unique_ptr<AnswerArea>(const SectionRow&)>;

    explicit ChallengeAreas(Factory factory) : create(std::move(factory)) {}

    const Factory create;
};

/// The area of the level that GamingManager holds; null when it holds none.
std::unique_ptr<AnswerArea> createAnswerArea();

}  // namespace qm
