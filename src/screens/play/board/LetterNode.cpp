/*
 * Sets up one tile of the wheel: its letter, its rest place, its pictures and its state machine.
 * The number given at creation selects both the letter and the node of the layout file that marks
 * the place. Positions are only stored here, in _posOri and _posDes; flyTo() hands the movement to
 * the state machine, and settle() puts the tile at rest. The scale of the place sits on _pSizer
 * and that of selection on the background, so neither disturbs the other.
 */
#include "screens/play/board/LetterNode.h"

#include "base/Random.h"
#include "data/Defs.h"
#include "data/levels/LevelRows.h"
#include "engine/gfx/Sprite.h"
#include "host/HelpFunc.h"
#include "host/Platform.h"
#include "host/VisibleRect.h"
#include "screens/play/board/DesktopLayer.h"
#include "screens/play/board/LetterStateMachine.h"

namespace qm {
namespace {

constexpr float kGatherHeight = 320;
constexpr float kWheelHeight = kGatherHeight - 50;
constexpr int kMaxTilt = 10;
constexpr float kSelectedScale = 1.1f;
constexpr float kSelectSeconds = 0.05f;
constexpr int kMotionActionTag = 1;

}  // namespace

Vec2 wheelCenter(const SectionRow& level) {
    // Both this and the tiles' places depend on the level, so the plate and the tiles rise
    // together.
    const bool isLifted = isMobilePlatform() && level.Name >= host().getBannerLevel();
    return {cst::VisibleRect::width() / 2, kWheelHeight + (isLifted ? bannerOffsetH : 0)};
}

void LetterNode::initData(const Args& args) {
    _nIndex = args["index"].asInt();
    // With five ordinary letters, tile 5 gives 0 and takes Letters[4], while tile 6 gives 1 and
    // takes LettersSpecial[0].
    const int specialIndex = _nIndex - static_cast<int>(_tLevel.Letters.size());
    const bool isSpecial = specialIndex > 0;
    _strValue = isSpecial ? _tLevel.LettersSpecial[specialIndex - 1] : _tLevel.Letters[_nIndex - 1];
    changeLettersInitialLocation(isSpecial ? _tLevel.LettersInitialLocationSpecial : _tLevel.LettersInitialLocation);
    setName("LetterNode_" + std::to_string(_nIndex));
}

// Stores the new rest place without moving the tile, though the scale changes at once. The layout
// is loaded just to be read, and must contain a node with this tile's number.
void LetterNode::changeLettersInitialLocation(const std::string& layoutFile) {
    const std::unique_ptr<LayoutNode> wheel = loadLayout(layoutFile);
    const SceneNode* place = wheel->find("Node_" + std::to_string(_nIndex));
    _posOri = {cst::VisibleRect::width() / 2, kGatherHeight};
    _posDes = wheelCenter(_tLevel) + place->getPosition();
    _pSizer->setScale(place->getScale());
}

void LetterNode::initView(const Args&) {
    _pSpriteLetterBg = _pSizer->add<Sprite>("theme_letter_bg01.png");
    _pSpriteLetterBg->setName("Sprite_tile");
    _pSpriteLetterBg->setRotation(getRandomNumBetween(-kMaxTilt, kMaxTilt));
    const Size size = _pSpriteLetterBg->getContentSize();
    // The letter is a child of the background and so shares its tilt and its selection scale.
    _pSpriteLetterBg->add<Sprite>(letterFrameName(_strValue))->setPosition({size.width * 0.5, size.height * 0.52});
}

void LetterNode::initContrl(const Args&) {
    auto machine = std::make_unique<LetterStateMachine>(*this);
    // The plain pointer is taken before the group becomes the owner.
    _pStateMachine = machine.get();
    stateMachineGroup().addStateMachine(std::move(machine));
}

void LetterNode::flyTo(Vec2 restPosition) {
    // A tile in flight keeps its present target.
    if (_pStateMachine->isState(kType::kState::kLetter::kAppear)) return;
    _posDes = restPosition;
    _pStateMachine->toState(kType::kState::kLetter::kAppear);
}

// A background 120 wide on a sizer scaled to 0.8 gives a radius of 48; the enlargement on
// selection is not counted.
float LetterNode::getTouchRadius() const { return _pSpriteLetterBg->getContentSize().width / 2 * _pSizer->getScale(); }

Rect LetterNode::getTouchRect() const {
    // The tile's own turns, wobbles and shrinking are left out; only the background's scale and tilt count.
    const Rect box = _pSizer->getNodeToParentTransform().apply(_pSpriteLetterBg->getBoundingBox());
    return Rect::around(getPosition(), box.size());
}

void LetterNode::scaleAni(Scale kind) {
    const bool isBig = kind == Scale::kBig;
    const int tag = isBig ? nLetterScaleBigActionTag : nLetterScaleSmallActionTag;
    // Asking again for a scaling under way must not restart it.
    if (_pSpriteLetterBg->hasAction(tag)) return;
    // Otherwise the opposite scaling would go on and fight over the same scale.
    _pSpriteLetterBg->stopActionByTag(isBig ? nLetterScaleSmallActionTag : nLetterScaleBigActionTag);
    _pSpriteLetterBg->runAction(act::scaleTo(kSelectSeconds, isBig ? kSelectedScale : 1), tag);
}

void LetterNode::runMotion(Action motion) {
    // The tag allows one motion at a time, and spares the node's other actions.
    stopActionByTag(kMotionActionTag);
    runAction(std::move(motion), kMotionActionTag);
}

void LetterNode::settle() {
    // A motion still running would overwrite the values set below.
    stopActionByTag(kMotionActionTag);
    setPosition(_posDes);
    setRotation(0);
    setScale(1);
    setOpacity(255);
}

}  // namespace qm
