#pragma once

#include "flow/ads/VideoWait.h"
#include "screens/play/hud/HudRules.h"
#include "ui/Csb.h"

namespace qm {

class AnswerArea;

/// The three tool buttons: their badges, and the video that earns coins for them.
class ToolBar {
public:
    struct Widgets {
        SceneNode* button;
        SceneNode* videoBadge;
        SceneNode* priceBadge;
        SceneNode* freeBadge;
        Text* freeCount;
        SceneNode* spinner;
        LayoutNode* guide;
        SceneNode* icon;
    };

    explicit ToolBar(const Csb& csb);

    const Widgets& operator[](kType::kTools tool) const { return _tTools[tool]; }

    /// Shows the buttons that the level has reached and its area can serve.
    void updateToolsVisible(int levelNumber, const AnswerArea* area);
    /// Each tool shows the one badge that tells how its next press would pay.
    void updateAllToolInfo();

    /// For a tool that the player cannot pay: starts a video, or opens the shop when there is none.
    void offerCoins(kType::kTools tool);
    /// Pays for a video that has been watched.
    void update(float dt);

private:
    void showBadge(kType::kTools tool, ToolPayment payment);
    void payVideo();

    PerTool<Widgets> _tTools;
    VideoWait _tVideo{{.paysLate = true}};
    kType::kTools _kVideoTool = kType::kTools::kRandom;
};

}  // namespace qm
