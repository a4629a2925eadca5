#pragma once

#include <memory>
#include <vector>

#include "flow/ScreenRoles.h"
#include "ui/Screen.h"

namespace qm {

class AnswerArea;
class GuideHand;
class LetterNode;
class LineNode;
class PreviewNode;
class Stroke;

struct DesktopLayerViewCsb : Csb {
    SceneNode* _pSpriteBG = find("Sprite_bg");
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

    /// Whether the level is in play and has words left. The lines and tiles ask this of their board.
    bool isPlayable() const;
    /// The same, and no overlay of the HUD has the touches.
    bool acceptsStroke() const;

protected:
    void initView(const Args& args) override;
    void initContrl(const Args& args) override;

    bool onTouchBegin(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    bool isInGame() const;
    void placeScenery();
    void addLetterAndLine2Nodes(int index, bool special);

    AnswerArea* _pAnswerNode = nullptr;
    PreviewNode* _pPreviewNode = nullptr;
    std::vector<LetterNode*> _tLetterNodes;
    std::vector<LineNode*> _tLineNodes;
    std::unique_ptr<Stroke> _pStroke;
    std::unique_ptr<GuideHand> _pGuideHand;
    bool _bIsTouching = false;
    bool _bIsShowingDisappearAllLetters = false;
    bool _bIsAllLettersDisappeared = false;
};

}  // namespace qm
