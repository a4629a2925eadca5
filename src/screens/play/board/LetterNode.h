#pragma once

#include <string>

#include "ui/Node.h"

namespace qm {

class DesktopLayer;
class Sprite;
class StateMachine;
struct SectionRow;

/// The middle of the wheel, which a banner lifts from its first level on.
Vec2 wheelCenter(const SectionRow& level);

/// One tile of the wheel. Its LetterStateMachine gives it its look; the board alone decides on touches and joins it to
/// the stroke.
///
/// Argument: index, its place in the level's letters, from 1. Special letters continue the count.
class LetterNode : public Node {
public:
    enum class Scale { kSmall, kBig };

    LetterNode(DesktopLayer& board, const SectionRow& level) : _tBoard(board), _tLevel(level) {}

    int getIndex() const { return _nIndex; }
    const std::string& getValue() const { return _strValue; }
    DesktopLayer& getBoard() const { return _tBoard; }
    StateMachine& getStateMachine() const { return *_pStateMachine; }

    /// The point that a flight passes through.
    Vec2 getGatherPosition() const { return _posOri; }
    Vec2 getRestPosition() const { return _posDes; }
    /// Takes its rest position and its size from its place in a wheel layout, without moving there.
    void changeLettersInitialLocation(const std::string& layoutFile);
    /// Flies to a new rest position, unless it is flying already.
    void flyTo(Vec2 restPosition);

    /// That of the round tile at rest, where a line leaves it.
    float getTouchRadius() const;
    /// Where a finger joins the tile: the upright box around its tilted background, centred on where the tile is now
    /// and 10 % larger while it is joined. It reaches past the round tile into the corners of its square.
    Rect getTouchRect() const;

    void scaleAni(Scale kind);
    /// Ends any other motion and starts this one from where the tile is.
    void runMotion(Action motion);
    /// Ends any motion, upright on the rest position.
    void settle();

private:
    void initData(const Args& args) override;
    void initView(const Args& args) override;
    void initContrl(const Args& args) override;

    /// Takes no touch. Were the tile to test the finger for itself, its test and the board's would disagree where two
    /// rectangles overlap, or on a tile that moves between the two, and leave it selected with no stroke to release it.
    bool onTouchBegin(const Touch&) override { return false; }

    DesktopLayer& _tBoard;
    const SectionRow& _tLevel;
    int _nIndex = 0;
    std::string _strValue;
    Vec2 _posOri;
    Vec2 _posDes;
    /// Carries the size that the wheel gives its tiles, which leaves the other scales to the animations.
    SceneNode* _pSizer = add<SceneNode>();
    Sprite* _pSpriteLetterBg = nullptr;
    StateMachine* _pStateMachine = nullptr;
};

/// The picture of a letter, as the wheel and the strip show it.
inline std::string letterFrameName(const std::string& letter) { return "theme_icon_letter_" + letter + "_001.png"; }

}  // namespace qm
