#pragma once

#include <optional>

#include "data/themes/TableThemesInfo.h"
#include "engine/gfx/DrawNode.h"

namespace qm {

/// One segment of the stroke: a quadratic curve that leaves a tile. It lies above the tiles, so it stops at their rims
/// to keep the letters clear. Changes show at the next update().
class BezierNode : public DrawNode {
public:
    void setLineInfo(ThemeLineInfo colors);

    /// `clearance` is the distance from the point within which nothing is drawn.
    void setStartPos(Vec2 position, float clearance);
    void setDesPos(Vec2 position, float clearance);
    void straighten();
    /// Bends the curve so that it arrives at its end heading for the finger.
    void bendToward(Vec2 finger);
    /// Also ends a flash.
    void reset();
    /// Flashes the segment in a colour, and resets it a moment later.
    void bezierColoredToReset(Color color);

    void update();

private:
    struct End {
        Vec2 position;
        float clearance = 0;
    };

    void drawBezier(Color color);

    ThemeLineInfo _tColors;
    std::optional<End> _pStartPos;
    std::optional<End> _pDesPos;
    /// None while the curve is straight.
    std::optional<Vec2> _pControlPos;
    bool _bChanged = false;
};

}  // namespace qm
