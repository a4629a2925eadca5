#pragma once

#include <memory>
#include <vector>

#include "data/Types.h"
#include "flow/ScreenRoles.h"
#include "ui/Screen.h"

namespace qm {

class AnswerArea;
class GuideHand;
class LetterNode;
class LineNode;
class PreviewNode;
class Stroke;
struct SectionRow;

struct DesktopLayerViewCsb : Csb {
    SceneNode* _pSpriteBG = find("Sprite_bg");
    SceneNode* _pImagePlate = find("Image_plate");
    SceneNode* img_bg_book_1 = find("img_bg_book_1");
};

/// The board of a level: the letter wheel, the preview strip, the answer area and the tutorial hand. It turns touches
/// into a stroke and has the answer area judge it.
class DesktopLayer : public WithCsb<Layer, DesktopLayerViewCsb>, public Themed, public SpecialLetterHolder {
public:
    DesktopLayer();
    ~DesktopLayer() override;

    void update(float dt) override;
    void refreshTheme() override;
    void setSpecialLetter() override;

    /// Null on a board that was opened outside a level.
    AnswerArea* getAnswerNode() const { return _pAnswerNode; }
    /// The wheel's tiles in the order of the row's letters.
    const std::vector<LetterNode*>& getLetterNodes() const { return _tLetterNodes; }
    /// Whether the stroke in progress, a finger's or the hand's, has joined the tile at that place in the list.
    bool isJoined(std::size_t tile) const;
    std::vector<Vec2> getRestPositions() const;
    /// The rest positions of the tiles that spell a word. A letter that the wheel lacks is skipped.
    std::vector<Vec2> getWayOf(std::string_view word) const;
    Vec2 getPreviewNodePosOnScreen() const;
    /// Places the bottom picture, img_bg_book_1, clear of a banner of that height; 0 without one.
    void liftBottomImage(float bannerHeight);

    /// Shuffles the wheel. False, and nothing moves, while any tile is busy.
    bool randomLetterNodes();
    /// Flies every tile through the wheel's middle to the rest position listed for it.
    void setAllLetterStateAppear(const std::vector<Vec2>& positions);

    /// Starts the tiles' vanishing; later calls do nothing.
    void disappearAllLetters();
    bool isAllLettersDisappeared() const { return _bIsAllLettersDisappeared; }
    void clearAllLines();

    /// Has the hand demonstrate a word, unless the player is drawing one.
    void showGuide();
    void interruptGuide();

    /// Whether this is the current level's board, and the level is in play.
    bool isInGame() const;
    /// The same, and words are left to find.
    bool isPlayable() const;
    /// The same, with a life left and without the target's overlay.
    bool acceptsStroke() const;

protected:
    void initView(const Args& args) override;

    bool onTouchBegin(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    /// Adds the level's next letter to the wheel.
    LetterNode& addLetterAndLine2Nodes(const SectionRow& level);
    /// Has the stroke judged, and ends it.
    void doOnTouchEnded();

    AnswerArea* _pAnswerNode = nullptr;
    PreviewNode* _pPreviewNode = nullptr;
    std::vector<LetterNode*> _tLetterNodes;
    std::vector<LineNode*> _tLineNodes;
    std::unique_ptr<Stroke> _pStroke;
    GuideHand* _pSpriteHand = nullptr;
    kType::kQuantum _kQuantum = kType::kQuantum::kBase;
    bool _bIsTouching = false;
    bool _bIsShowingDisappearAllLetters = false;
    bool _bIsAllLettersDisappeared = false;
};

}  // namespace qm
