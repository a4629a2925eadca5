#pragma once

#include <optional>

#include "data/levels/LevelRows.h"

namespace qm {

class GridView;
class SceneNode;

/// The prize that a level may hide on one of its cells.
class CashBox {
public:
    /// Shows the marker on that cell.
    void place(const GridView& view, GridCell cell);
    bool isAt(GridCell cell) const { return _tCell == cell; }

    // These do nothing unless the box lies on that cell.

    /// Opens its dialog. The level cannot end while that is in the scene.
    void openAt(GridCell cell);
    /// Takes it away without a prize.
    void dropAt(GridCell cell);

private:
    std::optional<GridCell> _tCell;
    SceneNode* moneyReward = nullptr;
};

}  // namespace qm
