#pragma once

#include "ui/Node.h"

namespace qm {

class BezierNode;
class LetterNode;
class StateMachine;

/// The segment of the stroke that leaves one tile. In kType::kState::kLine::kIdle there is none, in kOperate it runs to
/// the finger, and in kConnect to the next tile.
///
/// Lines lie above the tiles and so hear a touch first: they stop the tutorial hand before a tile can take it.
class LineNode : public Node {
public:
    explicit LineNode(LetterNode& tile) : _tTile(tile) {}

    void update(float dt) override;

    const LetterNode& getTile() const { return _tTile; }
    BezierNode& getBezierNode() const { return *_pBezierNode; }
    StateMachine& getStateMachine() const { return *_pStateMachine; }

    /// Fixes the segment's end on a tile.
    void connectTo(const LetterNode& next);
    /// Moves the live segment's end. The stroke calls it once it has joined the tiles under the finger, so that a new
    /// segment shows in the same frame.
    void doOnTouchMoved(Vec2 location);

private:
    void initView(const Args& args) override;
    void initContrl(const Args& args) override;

    bool onTouchBegin(const Touch& touch) override;

    LetterNode& _tTile;
    BezierNode* _pBezierNode = nullptr;
    StateMachine* _pStateMachine = nullptr;
};

}  // namespace qm
