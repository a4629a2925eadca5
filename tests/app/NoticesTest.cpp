/*
 * Shows notices of several kinds at once and reads the scene as a player would see it at chosen
 * moments. It also fills the on-screen log across a new session. Both tests depend on game time
 * moving only through wait().
 */
#include "base/Log.h"
#include "engine/gfx/Label.h"
#include "engine/scene/Director.h"
#include "support/game/GameTest.h"
#include "ui/LogManager.h"
#include "ui/NoticeManager.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class NoticesTest : public GameTest {
protected:
    static NoticeManager& notices() { return NoticeManager::getInstance(); }

    /// The texts that stand on backgrounds of their own, straight in the scene.
    static std::vector<std::string> onShow() {
        // Looks exactly two levels deep, at labels directly below a visible child of the scene,
        // and returns them in the order of the children. Texts inside screens lie deeper and stay
        // out.
        std::vector<std::string> texts;
        for (const SceneNode* background : Director::getInstance().getScene().getChildren()) {
            if (!background->isVisible()) continue;
            for (const SceneNode* child : background->getChildren()) {
                if (const auto* label = dynamic_cast<const Label*>(child)) texts.push_back(label->getString());
            }
        }
        return texts;
    }
};

TEST_F(NoticesTest, EachGoesInItsOwnTimeAndAMarqueeReplacesTheLast) {
    startAtHome();
    notices().showStaticNotice("fading");
    notices().showActionNotice("rising");
    notices().showScrollTipNotice("replaced", 0, 5);
    // Takes the place of "replaced", which must not show again although it was given the longer
    // time.
    notices().showScrollTipNotice("scrolling", 0.5f, 1);
    EXPECT_THAT(onShow(), ElementsAre("fading", "rising"));
    wait(1.1);
    // At 1.1 s "rising" is gone and the marquee has come up. By 1.6 s all have left.
    EXPECT_THAT(onShow(), ElementsAre("scrolling", "fading"));
    wait(0.5);
    EXPECT_THAT(onShow(), IsEmpty());
}

TEST_F(NoticesTest, TheScreenLogKeepsFiftyLinesAndOutlastsARestart) {
    // Must be set before the start, which is when the game gets its options.
    options.game.settings.set("OPEN_SCREEN_LOG", true);
    startAtHome();
    notices().showStaticNotice("cut short");
    // Starts the session anew while a notice is still up, so the notice has to go with the old
    // scene and the log has to move to the new one.
    run("session", {{"kind", "kMain"}});
    wait(0.3);
    EXPECT_THAT(onShow(), IsEmpty());

    for (int line = 1; line <= 51; ++line) cclog("line {}", line);
    cclog("");
    const Label& log = *LogManager::getInstance().getScreenDebugLogText();
    EXPECT_TRUE(log.isRunning());
    EXPECT_THAT(log.getString(), testing::AllOf(testing::StartsWith("\nline 2\n"), testing::EndsWith("\nline 51")));
}

}  // namespace
}  // namespace qm
