#include "player/save/SaveManager.h"
#include "screens/play/Play.h"
#include "screens/play/hud/DesktopUILayer.h"
#include "screens/play/hud/PraiseNode.h"
#include "support/game/LevelTest.h"

namespace qm {
namespace {

using Praise = LevelTest;

// A missing picture is a fault, and a missing finish event would keep the level from ever clearing.
TEST_F(Praise, EachKindCallsBackOnceAndLeavesInEveryLanguage) {
    enterLevel(100102);
    const std::size_t children = currentHud()->getChildrenCount();
    int calls = 0;
    for (const char* flag : {"FR", "GE", "EN"}) {
        SaveManager::getInstance()._strLanguageLibTypeFlag = flag;
        for (int run = 2; run <= 6; ++run) currentHud()->showFloatNode(run, [&calls] { ++calls; });
    }
    EXPECT_EQ(calls, 0);
    int onShow = 0;
    for (SceneNode* child : currentHud()->getChildren())
        onShow += dynamic_cast<PraiseNode*>(child) && child->isVisible();
    EXPECT_EQ(onShow, 1);
    wait(3);
    EXPECT_EQ(calls, 15);
    EXPECT_EQ(currentHud()->getChildrenCount(), children);
}

}  // namespace
}  // namespace qm
