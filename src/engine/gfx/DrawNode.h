#pragma once

#include <vector>

#include "engine/scene/SceneNode.h"

namespace qm {

/// Shapes with smooth edges, in the node's own space, drawn in the order given until clear().
class DrawNode : public SceneNode {
public:
    void clear() { _tShapes.clear(); }
    bool isEmpty() const { return _tShapes.empty(); }

    /// `radius` is half the line's width; the ends are round.
    void drawSegment(Vec2 from, Vec2 to, float radius, Color color) { drawPolyline({from, to}, radius, color); }
    /// One stroke with round ends and joins. Unlike separate segments, it is no darker at its joins when translucent.
    void drawPolyline(std::vector<Vec2> points, float radius, Color color);
    void drawDot(Vec2 center, float radius, Color color) { drawPolyline({center}, radius, color); }
    /// A filled convex polygon.
    void drawPolygon(std::vector<Vec2> corners, Color color);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Shape {
        std::vector<Vec2> points;
        float radius = 0;
        Color color;
        bool filled = false;
    };

    std::vector<Shape> _tShapes;
};

}  // namespace qm
