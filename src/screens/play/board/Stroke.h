#pragma once

#include <cstddef>
#include <vector>

#include "engine/scene/Geometry.h"
#include "screens/play/answer/AnswerTypes.h"

namespace qm {

class LetterNode;
class LineNode;
class PreviewNode;

/// The chain of tiles that a finger, or the tutorial hand, has joined. It keeps tiles, lines and strip in step with it.
class Stroke {
public:
    /// The lists are the board's own, a line for each tile.
    Stroke(const std::vector<LetterNode*>& tiles, const std::vector<LineNode*>& lines, PreviewNode& preview)
        : _tLetterNodes(tiles), _tLineNodes(lines), _tPreviewNode(preview) {}

    bool isEmpty() const { return _tIndexQueue.empty(); }
    /// Whether it has joined the tile at that place in the lists.
    bool isIndexExistInQueue(std::size_t index) const;

    /// Starts with the first tile, in their order, that is free to begin a stroke and whose touch rectangle, where the
    /// tile is drawn now, holds the point. That one test alone picks the tile and changes it: where two rectangles
    /// overlap the other tile is left as it was. False, and nothing changes, when no tile holds the point.
    bool doOnTouchBegin(Vec2 location);
    /// Joins, in their order, the tiles whose touch rectangles hold the point, up to one that the stroke has already
    /// joined. That one, when it is the tile before the last, takes the last back.
    void doOnTouchMoved(Vec2 location);
    /// Runs the last tile's line to the finger, and joins nothing.
    void refreshLine(Vec2 finger);
    /// Ends the stroke; its tiles and the strip show the result.
    void clearAllIndexInQueue(CheckResult result);

private:
    /// Whether it is the tile joined just before the last.
    bool isLastIndexInQueue(std::size_t index) const;
    void addNewIndexInQueue(std::size_t index);
    void cancelCurIndexInQueue();
    void resetLettersAndLines(std::size_t index, CheckResult result);

    const std::vector<LetterNode*>& _tLetterNodes;
    const std::vector<LineNode*>& _tLineNodes;
    PreviewNode& _tPreviewNode;
    /// Places in the lists, in joining order.
    std::vector<std::size_t> _tIndexQueue;
};

}  // namespace qm
