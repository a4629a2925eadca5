/*
 * Types into the tool panel's text fields, confirms, and checks which values reach the save and
 * which are skipped. It also watches the panel's height to see when it slides.
 */
#include "driver/Probes.h"
#include "engine/widgets/TextField.h"
#include "support/game/LevelTest.h"
#include "ui/LogManager.h"

namespace qm {
namespace {

constexpr const char* kPanel = "GMToolLayer";

class GMToolLayerTest : public LevelTest {
protected:
    // The settings go in with the constructor, before a test body starts the game.
    GMToolLayerTest() { options.game.settings.set("OPEN_GM_TOOL", true).set("OPEN_SCREEN_LOG", true); }

    void pull() {
        tap(kPanel, "Button_gm");
        wait(0.6);
    }
    // The lower edge of the panel's body; it falls by more than 800 when the panel slides open.
    float bodyBottom() { return findScreen(kPanel)->find("ScrollView")->getWorldBoundingBox().y; }

    // A field that is not named keeps the text of an earlier call, and the button submits it
    // again.
    void apply(const Table& fields) {
        for (const auto& [name, text] : fields) {
            findScreen(kPanel)->find<TextField>("TextField_" + name.text())->setString(text.asText());
        }
        tap(kPanel, "Button_ok");
        wait(0.5);
    }
};

TEST_F(GMToolLayerTest, EditsTheSaveAndSkipsWhatIsNoNumber) {
    put({{"chapterID", "5"}, {"sectionID", "100502"}, {"wordsTryNum", "7"}});
    startAtHome();
    pull();
    const double coins = balance("coin");
    // No section has the ID 42, and that holds back the whole edit, coins included. The 9000 stays
    // in its field and is paid by the next call, which names a valid section.
    apply({{"section_id", "42"}, {"coin", "9000"}});
    EXPECT_EQ(balance("coin"), coins);

    // "many" and "x" are no numbers, so the stars stay at 0 and the word tries at 7, while the
    // fields beside them are applied.
    apply({{"section_id", "100301"}, {"star", "many"}, {"section_try_num", "3"}, {"word_try_num", "x"}});
    EXPECT_EQ(balance("coin"), 9000);
    EXPECT_EQ(balance("star"), 0);
    EXPECT_EQ(saved("sectionID"), "100301");
    EXPECT_EQ(textOf(kPanel, "Text_chapter_index"), "3");
    EXPECT_EQ(saved("sectionsTryNum"), "3");
    EXPECT_EQ(saved("wordsTryNum"), "7");
    EXPECT_EQ(saved("dailyBonusDate"), "");

    apply({{"daily_bonus_times", "4"}, {"open_screen_log", "0"}});
    EXPECT_EQ(saved("dailyBonusDate"), "20260614");
    EXPECT_FALSE(LogManager::getInstance().getScreenDebugLogText()->isVisible());
    apply({{"daily_bonus_times", "more"}});
    EXPECT_EQ(saved("newDailyBonusNum"), "5");
}

TEST_F(GMToolLayerTest, SlidesInALevelUntilItsGridIsComplete) {
    enterLevel(100102);
    const float closed = bodyBottom();
    pull();
    EXPECT_LT(bodyBottom(), closed - 800);
    pull();
    EXPECT_NEAR(bodyBottom(), closed, 0.1);
    findAllWords();
    // With every word found the button no longer moves the panel, so the edge stays where it was.
    pull();
    EXPECT_NEAR(bodyBottom(), closed, 0.1);
}

}  // namespace
}  // namespace qm
