#include "player/save/SaveManager.h"
#include "screens/play/Play.h"
#include "screens/play/hud/DesktopUILayer.h"
#include "screens/play/hud/PraiseNode.h"
#include "support/game/LevelTest.h"

namespace qm {
namespace {

using Praise = LevelTest;

int praisesOnShow() {
    int onShow = 0;
    for (SceneNode* child : currentHud()->getChildren())
        onShow += dynamic_cast<PraiseNode*>(child) && child->isVisible();
    return onShow;
}

// A missing picture is a fault, and a missing finish event would keep the level from ever clearing. Praises that
// overlap each call back; those that are done are shown again rather than built anew, one of each kind at most.
TEST_F(Praise, EachKindCallsBackOnceAndComesAgainInEveryLanguage) {
    enterLevel(100102);
    const std::size_t children = currentHud()->getChildrenCount();
    int calls = 0;
    for (const char* flag : {"FR", "GE", "EN"}) {
        SaveManager::getInstance()._strLanguageLibTypeFlag = flag;
        for (int run = 2; run <= 7; ++run) currentHud()->showFloatNode(run, [&calls] { ++calls; });
    }
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(praisesOnShow(), 1);
    wait(3);
    EXPECT_EQ(calls, 18);
    EXPECT_EQ(praisesOnShow(), 0);
    EXPECT_EQ(currentHud()->getChildrenCount(), children + 5);

    for (const char* flag : {"GE", "EN"}) {
        SaveManager::getInstance()._strLanguageLibTypeFlag = flag;
        for (int run = 2; run <= 6; ++run) {
            currentHud()->showFloatNode(run, [&calls] { ++calls; });
            EXPECT_EQ(praisesOnShow(), 1);
            wait(3);
        }
    }
    EXPECT_EQ(calls, 28);
    EXPECT_EQ(praisesOnShow(), 0);
    EXPECT_EQ(currentHud()->getChildrenCount(), children + 5);
}

}  // namespace
}  // namespace qm
