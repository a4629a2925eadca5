#pragma once

#include <vector>

#include "engine/gfx/Renderer.h"
#include "engine/scene/SceneNode.h"

namespace qm {

/// Shapes with smooth edges, in the node's own space, drawn in the order given until clear().
class DrawNode : public SceneNode {
public:
    void clear() {
        _tShapes.clear();
        _tMeshes.clear();
    }
    bool isEmpty() const { return _tShapes.empty(); }

    /// `radius` is half the line's width; the ends are round.
    void drawSegment(Vec2 from, Vec2 to, float radius, Color color) { drawPolyline({from, to}, radius, color); }
    /// One stroke with round ends and joins. Unlike separate segments, it is no darker at its joins when translucent.
    void drawPolyline(std::vector<Vec2> points, float radius, Color color);
    void drawDot(Vec2 center, float radius, Color color) { drawPolyline({center}, radius, color); }
    /// A filled convex polygon.
    void drawPolygon(std::vector<Vec2> corners, Color color);

    /// Triangles in the node's own space, for one call of the renderer.
    struct Mesh {
        std::vector<Vertex> vertices;
        std::vector<int> indices;
    };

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
    /// Those of each shape, as wide as a pixel was when they were made: a line that stays as it is, as the stroke's
    /// between two tiles, is not made anew each frame.
    std::vector<std::vector<Mesh>> _tMeshes;
    float _nMeshPixel = 0;
};

}  // namespace qm
