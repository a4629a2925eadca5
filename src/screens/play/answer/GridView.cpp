/*
 * Builds a LetterSlot for each cell of the model, keyed by position, and raises or frames words
 * among them. The model is read in the constructor and not kept, so later reveals have to be
 * played on the slots as well. The mask is made by a member initialiser, before the cells are
 * added.
 */
#include "screens/play/answer/GridView.h"

#include "data/Defs.h"
#include "engine/gfx/NineSlice.h"
#include "screens/play/answer/GridModel.h"

namespace qm {

GridView::GridView(const GridModel& grid) : _tGeometry{grid.highest()} {
    for (const CellRecord& cell : grid.cells()) {
        const LetterSlot slot(*this, cell.wordValue);
        // Comes before positionOf, which multiplies by this width.
        _tGeometry.slotWidth = slot.slotBg->getContentSize().width;
        slot.slot->setName("cell_" + cellKeyOf(cell.position));
        slot.slot->setPosition(_tGeometry.positionOf(cell.position));
        slot.show(cell.state);
        _tAnswersNodes.emplace(cell.position, slot);
    }
}

SceneNode* GridView::createSelectedMask() {
    SceneNode* mask = addChild(std::make_unique<NineSlice>("CommonRes1/xuanzhong_an.png"), kZorder::kMaskLayer);
    mask->setName("selectedMask");
    mask->setVisible(false);
    return mask;
}

GridMarks GridView::marksOf(const std::vector<GridCell>& cells) const {
    GridMarks marks{.scale = getScale(), .origin = getWorldPosition()};
    for (const GridCell cell : cells) marks.positions.push_back(_tGeometry.positionOf(cell));
    return marks;
}

void GridView::bringToFront(const std::vector<GridCell>& word) {
    // Grows with each call, so the latest word lies above those raised before it.
    ++_nFrontZOrder;
    for (const GridCell cell : word) slotAt(cell).slot->setLocalZOrder(_nFrontZOrder);
}

void GridView::drawSelectedMask(const std::vector<GridCell>& word) {
    const std::optional<Rect> frame = _tGeometry.getMaskSize(word);
    // An earlier frame stays as it was.
    if (!frame) return;
    _pSelectedMaskPanel->setContentSize(frame->size());
    _pSelectedMaskPanel->setPosition(frame->center());
    _pSelectedMaskPanel->setVisible(true);
}

}  // namespace qm
