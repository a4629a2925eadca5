/*
 * Builds a star bar that fills gradually and a fixed table of what each word length earns. In the
 * bar, showStars sets only the text and a target, and refreshDisplayLoadingBarLight moves the
 * filling towards it and keeps the glow at its end. The table comes back detached, and the caller
 * owns it until it is added to a scene.
 */
#include "screens/challenge/lists/StarDisplays.h"

#include <algorithm>

#include "engine/layout/LayoutNode.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/Text.h"
#include "screens/play/answer/LetterSlot.h"

namespace qm {
namespace {

constexpr float kFull = 100;
constexpr float kPercentPerFrame = 1;
/// From here on the glow would stick out of the bar's end.
constexpr float kGlowEndPercent = 98;

constexpr float kTableSideMargin = 80;
constexpr float kTableCellGap = 5;

}  // namespace

StarBar::StarBar(int stars, int goal)
    : _nGoal(goal),
      _pView(addChild(loadLayout("AnswerChallengeNodeStarBarView.csb"))),
      _pDisplayTextStarNum(_pView->find<Text>("Text_num")),
      _pDisplayLoadingBar(_pView->find<LoadingBar>("LoadingBar_bar")),
      _pDisplayLoadingBarLight(_pView->find("star_bar_light")) {
    setName("starBar");
    // showStars sets the target that the next line copies into the bar, so the bar opens at its
    // value instead of growing from zero.
    showStars(stars);
    _pDisplayLoadingBar->setPercent(_fDisplayLoadingBarTargetValue);
    refreshDisplayLoadingBarLight();
}

void StarBar::showStars(int stars) {
    _pDisplayTextStarNum->setString(std::to_string(stars) + "/" + std::to_string(_nGoal));
    // 3 stars of 12 give 25, and anything from the goal upwards gives 100. A goal of 0 counts as
    // reached and is not divided by, provided the stars are not negative.
    _fDisplayLoadingBarTargetValue = stars < _nGoal ? kFull * stars / _nGoal : kFull;
}

void StarBar::refreshDisplayLoadingBarLight() {
    // The last step is cut to fit: from 40 towards 41.5 the bar goes to 41, then 41.5. A target
    // below the present value is taken at once.
    const float percent =
        std::min(_pDisplayLoadingBar->getPercent() + kPercentPerFrame, _fDisplayLoadingBarTargetValue);
    _pDisplayLoadingBar->setPercent(percent);
    _pDisplayLoadingBarLight->setVisible(percent > 0 && percent < kGlowEndPercent);
    const Vec2 filled{_pDisplayLoadingBar->getContentSize().width * percent / kFull, 0};
    _pDisplayLoadingBarLight->setPosition(_pDisplayLoadingBar->getPosition() + filled);
}

std::unique_ptr<SceneNode> createPointsTable(const std::vector<StarDisplayRow>& rows, Size panel) {
    auto table = std::make_unique<SceneNode>();
    table->setName("pointsTable");
    table->setPosition({kTableSideMargin, (panel.height - StarBar::kHeight) / 2});
    if (rows.empty()) return table;

    const float pitch = loadLayout(kLetterSlotLayout)->find("Sprite_bg")->getContentSize().width + kTableCellGap;
    // Keeping the longest row within the height leaves room for its label.
    const int longest = std::ranges::max(rows, {}, &StarDisplayRow::blocks).blocks;
    // A pitch of 80 and 8 blocks need 640 points; with 400 available the scale is 0.625.
    const float scale = std::min(1.f, (panel.height - StarBar::kHeight) / (pitch * longest));
    table->setScale(scale);

    // Centres the rows on the table's origin: three rows stand at one pitch, 0 and minus one
    // pitch. The early return for no rows keeps the unsigned size() - 1 from wrapping.
    float y = pitch * (rows.size() - 1) / 2;
    for (const StarDisplayRow& row : rows) {
        for (int block = 0; block < row.blocks; ++block)
            table->addChild(loadLayout(kLetterSlotLayout))->setPosition({pitch * (block + 0.5f), y});
        SceneNode* label = table->addChild(loadLayout("AnswerChallengeNodeStarDisplayInfoView.csb"));
        label->setName("points_" + std::to_string(row.blocks));
        label->setPosition({pitch * row.blocks, y});
        // Undoes the table's scale, so the label keeps its normal size however small the cells
        // get.
        label->setScale(1 / scale);
        label->find<Text>("Text_num")->setString("+" + std::to_string(row.star) + " Points");
        y -= pitch;
    }
    return table;
}

}  // namespace qm
