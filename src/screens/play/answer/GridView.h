#pragma once

#include <map>
#include <vector>

#include "screens/play/answer/AnswerArea.h"
#include "screens/play/answer/GridGeometry.h"
#include "screens/play/answer/LetterSlot.h"

namespace qm {

class GridModel;

/// The grid root: the cells of a crossword around its own position, and the frame for a word.
class GridView : public SceneNode {
public:
    /// Each cell starts in the look of its state. The node of the cell 3, 5 is named "cell_3_5".
    explicit GridView(const GridModel& grid);

    const GridGeometry& geometry() const { return _tGeometry; }
    const std::map<GridCell, LetterSlot>& slots() const { return _tAnswersNodes; }
    /// The grid must have that cell.
    const LetterSlot& slotAt(GridCell cell) const { return _tAnswersNodes.at(cell); }
    Vec2 screenPositionOf(GridCell cell) const { return convertToWorldSpace(_tGeometry.positionOf(cell)); }
    GridMarks marksOf(const std::vector<GridCell>& cells) const;

    /// Draws a word above the others, so that no neighbour cuts into its cells while they swell.
    void bringToFront(const std::vector<GridCell>& word);
    void drawSelectedMask(const std::vector<GridCell>& word);
    void hideSelectedMask() { _pSelectedMaskPanel->setVisible(false); }

private:
    SceneNode* createSelectedMask();

    GridGeometry _tGeometry;
    std::map<GridCell, LetterSlot> _tAnswersNodes;
    SceneNode* _pSelectedMaskPanel = createSelectedMask();
    int _nFrontZOrder = 0;
};

}  // namespace qm
