#pragma once

#include <memory>
#include <vector>

#include "data/levels/LevelRows.h"
#include "engine/scene/SceneNode.h"

// What a star challenge shows beside its words.

namespace qm {

class LoadingBar;
class Text;

/// The player's stars against those that the level needs. It hangs from its position.
class StarBar : public SceneNode {
public:
    static constexpr float kHeight = 100;

    StarBar(int stars, int goal);

    /// The count changes at once, and the filling follows.
    void showStars(int stars);
    /// Call it each frame.
    void refreshDisplayLoadingBarLight();

private:
    const int _nGoal;
    SceneNode* _pView;
    Text* _pDisplayTextStarNum;
    LoadingBar* _pDisplayLoadingBar;
    SceneNode* _pDisplayLoadingBarLight;
    float _fDisplayLoadingBarTargetValue = 0;
};

/// A row of empty cells for each length of word, with what such a word earns. It is placed for the part of a panel
/// that lies under the star bar.
std::unique_ptr<SceneNode> createPointsTable(const std::vector<StarDisplayRow>& rows, Size panel);

}  // namespace qm
