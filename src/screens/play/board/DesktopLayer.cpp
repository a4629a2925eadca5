/*
 * Builds a level's board and turns touches into judged words. Touches feed the stroke; on release
 * the word in the preview strip goes to the answer area, and its result ends the stroke. The
 * tutorial hand drives that same stroke, so whatever ends play has to stop both. isInGame(),
 * isPlayable() and acceptsStroke() each add conditions to the one before, and every entry point
 * asks the one it needs. The update each frame moves the answer area, the hand and the lines, in
 * that order.
 */
#include "screens/play/board/DesktopLayer.h"

#include <algorithm>

#include "base/Random.h"
#include "engine/scene/Director.h"
#include "flow/GamingManager.h"
#include "flow/ads/AdPolicy.h"
#include "host/VisibleRect.h"
#include "player/save/SaveManager.h"
#include "screens/play/Play.h"
#include "screens/play/answer/AnswerArea.h"
#include "screens/play/board/BezierNode.h"
#include "screens/play/board/GuideHand.h"
#include "screens/play/board/LetterNode.h"
#include "screens/play/board/LineNode.h"
#include "screens/play/board/PreviewNode.h"
#include "screens/play/board/Stroke.h"
#include "screens/play/board/WheelRules.h"
#include "screens/play/hud/DesktopUILayer.h"
#include "ui/Effects.h"
#include "ui/state/StateMachine.h"

namespace qm {
namespace {

namespace kLetter = kType::kState::kLetter;

/// A stroke raises its lines by their place in it, which leaves them between the tiles and the hand.
constexpr int kLineZOrder = 1;
// Keeps the hand above the lines.
constexpr int kHandZOrder = 10;
/// From the top of the window.
constexpr float kAnswerDepth = 360;
constexpr float kPreviewHeight = 650;
constexpr float kPreviewHeightOverBanner = 710;
/// How far the bottom picture reaches below the window.
constexpr float kBottomImageDepth = 100;
constexpr float kVanishInterval = 0.1f;
constexpr float kVanishSeconds = 1;

GamingManager& gaming() { return GamingManager::getInstance(); }

}  // namespace

DesktopLayer::DesktopLayer() : WithCsb("DesktopLayer") {}

DesktopLayer::~DesktopLayer() = default;

void DesktopLayer::initView(const Args&) {
    liftBottomImage(0);
    // A level has one board.
    const SectionRow* level = currentSection();
    // On this way out the answer area, preview, stroke and hand stay null, and there are no tiles.
    if (!level || currentBoard()) return runAction(act::removeSelf());

    // The wheel's centre is in the board's coordinates and the plate lies inside the layout, so
    // the layout's own position is taken off.
    csb()._pImagePlate->setPosition(wheelCenter(*level) - layout()->getPosition());
    // Counts calls only; each one takes the next letter by itself.
    for (std::size_t count = level->Letters.size(); count > 0; --count) addLetterAndLine2Nodes(*level);

    _pAnswerNode = addChild(createAnswerArea());
    _pAnswerNode->setPosition({getWinSize().width / 2, getWinSize().height - kAnswerDepth});
    _pAnswerNode->showNextGold();

    _pPreviewNode = addChild(Node::create<PreviewNode>());
    _pPreviewNode->setPosition(
        {cst::VisibleRect::width() / 2, showADBanner() ? kPreviewHeightOverBanner : kPreviewHeight});

    // The hand takes a reference to the stroke, so the stroke has to exist first.
    _pStroke = std::make_unique<Stroke>(_tLetterNodes, _tLineNodes, *_pPreviewNode);
    _pSpriteHand = addChild(std::make_unique<GuideHand>(*this, *_pStroke), kHandZOrder);
}

// The number is the list's size plus one: after five tiles the next is 6, which the tile reads as
// the first special letter if the level has five ordinary ones. A tile and its line are added
// together and so share a place in both lists.
LetterNode& DesktopLayer::addLetterAndLine2Nodes(const SectionRow& level) {
    LetterNode* tile = addChild(Node::create<LetterNode>({{"index", _tLetterNodes.size() + 1}}, *this, level));
    _tLetterNodes.push_back(tile);
    _tLineNodes.push_back(addChild(Node::create<LineNode>({}, *tile), kLineZOrder));
    return *tile;
}

void DesktopLayer::liftBottomImage(float bannerHeight) {
    // For a window 1280 high this gives -740 without a banner, and -650 above a banner of 90.
    csb().img_bg_book_1->setPositionY(-getWinSize().height / 2 - kBottomImageDepth + bannerHeight);
}

void DesktopLayer::update(float dt) {
    // A board whose level has been left may still get frames, and must not act on the next level's
    // state.
    if (!isOfCurrentLevel(*this)) return;
    _pAnswerNode->update(dt);
    // Goes before the lines, so that they update after the hand has moved the stroke on in this
    // frame.
    if (isInGame()) _pSpriteHand->guideOperate();
    for (LineNode* line : _tLineNodes) line->update(dt);
}

void DesktopLayer::refreshTheme() {
    _pAnswerNode->refreshTheme();
    for (LineNode* line : _tLineNodes) line->getBezierNode().setLineInfo(effectiveTheme().LineInfo);
}

// Works once per board, since _kQuantum remembers that the special letters are there. It needs a
// current level, as the row is dereferenced unchecked.
void DesktopLayer::setSpecialLetter() {
    const SectionRow& level = *currentSection();
    if (level.LettersSpecial.empty() || _kQuantum == kType::kQuantum::kSpecial) return;
    _kQuantum = kType::kQuantum::kSpecial;
    for (std::size_t count = level.LettersSpecial.size(); count > 0; --count)
        addLetterAndLine2Nodes(level).getStateMachine().toState(kLetter::kSpecial);
    // The new tiles took this layout when they were created. The call is for the ordinary ones,
    // whose rest places and scales change with the larger wheel.
    for (LetterNode* tile : _tLetterNodes) tile->changeLettersInitialLocation(level.LettersInitialLocationSpecial);
}

Vec2 DesktopLayer::getPreviewNodePosOnScreen() const { return _pPreviewNode->getPosition(); }

// The tiles exist before the stroke does, hence the null test.
bool DesktopLayer::isJoined(std::size_t tile) const { return _pStroke && _pStroke->isIndexExistInQueue(tile); }

std::vector<Vec2> DesktopLayer::getRestPositions() const {
    std::vector<Vec2> positions;
    for (const LetterNode* tile : _tLetterNodes) positions.push_back(tile->getRestPosition());
    return positions;
}

// The way follows the word's letters and not the order of the tiles, so the hand can trace it as
// it stands.
std::vector<Vec2> DesktopLayer::getWayOf(std::string_view word) const {
    std::vector<std::string> letters;
    for (const LetterNode* tile : _tLetterNodes) letters.push_back(tile->getValue());
    std::vector<Vec2> way;
    for (const std::size_t tile : tilesSpelling(letters, word)) way.push_back(_tLetterNodes[tile]->getRestPosition());
    return way;
}

bool DesktopLayer::randomLetterNodes() {
    const auto isIdle = [](const LetterNode* tile) { return tile->getStateMachine().isState(kLetter::kIdle); };
    if (_bIsShowingDisappearAllLetters || !std::ranges::all_of(_tLetterNodes, isIdle)) return false;
    // A permutation of the present rest positions: each place on the wheel is handed out exactly
    // once.
    setAllLetterStateAppear(shuffled(getRestPositions(), Random::getInstance()));
    return true;
}

// Needs at least one position for each tile, as the list is read unchecked.
void DesktopLayer::setAllLetterStateAppear(const std::vector<Vec2>& positions) {
    for (std::size_t tile = 0; tile < _tLetterNodes.size(); ++tile) _tLetterNodes[tile]->flyTo(positions[tile]);
}

void DesktopLayer::disappearAllLetters() {
    // Setting the flag also makes isPlayable() false, so no new stroke or guide starts while the
    // tiles vanish.
    if (std::exchange(_bIsShowingDisappearAllLetters, true)) return;
    // A tool may reveal the last word under a stroke, whose release would bring its tiles back.
    _pSpriteHand->interrupt();
    if (!_pStroke->isEmpty()) _pStroke->clearAllIndexInQueue(CheckResult::kIdle);

    float delay = 0;
    // Tiles go one after another by number: the first at once, the seventh after 0.6 seconds. The
    // list is in that order, so the delay left after the loop is the longest, and with seven tiles
    // the final flag is set at 1.6 seconds.
    for (LetterNode* tile : _tLetterNodes) {
        delay = (tile->getIndex() - 1) * kVanishInterval;
        runAction(act::after(delay, [tile] {
            tile->getStateMachine().toState(kLetter::kDisappear);
            playSound(strSoundCorrect);
        }));
    }
    runAction(act::after(delay + kVanishSeconds, [this] { _bIsAllLettersDisappeared = true; }));
}

void DesktopLayer::clearAllLines() {
    for (LineNode* line : _tLineNodes) line->getStateMachine().toState(kType::kState::kLine::kIdle);
}

// Only files a request; the hand starts from update(). No guide is given under a dialog, nor
// outside the normal mode.
void DesktopLayer::showGuide() {
    if (_bIsTouching || UIManager::getInstance().isDialogShowing()) return;
    if (isPlayable() && gaming()._kMode == kType::kMode::kNormal) _pSpriteHand->request();
}

void DesktopLayer::interruptGuide() {
    if (isInGame()) _pSpriteHand->interrupt();
}

bool DesktopLayer::isInGame() const { return isOfCurrentLevel(*this) && gaming()._kMoment == kType::kMoment::kGame; }

// The answer area is asked last, after isInGame() has ruled out a board that is not the current
// one.
bool DesktopLayer::isPlayable() const {
    return isInGame() && !_bIsShowingDisappearAllLetters && !_pAnswerNode->isAllWordsShown();
}

bool DesktopLayer::acceptsStroke() const {
    // Without a HUD there is no overlay to block the stroke.
    if (!isPlayable() || (currentHud() && currentHud()->isSuperHintMaskShowed())) return false;
    // Lives count in the challenge mode only.
    return gaming()._kMode != kType::kMode::kChallenge || SaveManager::getInstance()._tChallengeLifeValue > 0;
}

bool DesktopLayer::onTouchBegin(const Touch& touch) {
    // The stroke hears of the touch only if the board accepts one.
    _bIsTouching = acceptsStroke() && _pStroke->doOnTouchBegin(touch.location);
    return _bIsTouching;
}

void DesktopLayer::onTouchMoved(const Touch& touch) {
    // Asks isInGame() and not acceptsStroke(): a stroke once begun may go on.
    if (isInGame() && !_pStroke->isEmpty()) _pStroke->doOnTouchMoved(touch.location);
}

void DesktopLayer::onTouchEnded(const Touch& touch) {
    // A stroke that was cleared under the finger, or whose level is no longer in play, is dropped
    // without being judged.
    if (!isInGame() || _pStroke->isEmpty()) return onTouchCancelled(touch);
    // A quick finger may lift beyond its last move.
    if (touch.location != touch.previous) onTouchMoved(touch);
    _bIsTouching = false;
    doOnTouchEnded();
}

void DesktopLayer::doOnTouchEnded() {
    // The word is read from the preview before the stroke is cleared, and clearing needs the
    // result, so this order must stay.
    const CheckResult result = _pAnswerNode->checkAnswer(_pPreviewNode->getCurWordContent());
    if (isNewWord(result) && currentHud()) currentHud()->stopToolActionRun();
    _pStroke->clearAllIndexInQueue(result);
}

void DesktopLayer::onTouchCancelled(const Touch&) {
    _bIsTouching = false;
    // kIdle ends the stroke with no verdict on the word.
    _pStroke->clearAllIndexInQueue(CheckResult::kIdle);
}

}  // namespace qm
