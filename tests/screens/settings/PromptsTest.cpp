/*
 * Tests three prompts that end outside the game or at a long text: the rating, the reminder about
 * notifications and the privacy text. What leaves the game is read from the journal of calls to
 * the host, what stays from the saved values and the widgets. The journal keeps growing until it
 * is cleared, which decides the order of the checks.
 */
#include "support/game/GameTest.h"

namespace qm {
namespace {

using testing::Contains;
using testing::Not;
using PromptsTest = GameTest;

TEST_F(PromptsTest, FiveStarsLeadToTheStoreAndFewerToTheMail) {
    constexpr char kPrompt[] = "EvaluateDialog";
    startAtHome();
    open(kPrompt);
    wait(4);
    // Opening the prompt is enough to set this mark; no star has been chosen yet, and the button
    // is still disabled.
    EXPECT_EQ(saved("IsOpenEvaluate"), "1");
    EXPECT_EQ(widget(kPrompt, "Button_2")["enabled"], false);

    tap(kPrompt, "starPic3");
    tap(kPrompt, "Button_2");
    EXPECT_TRUE(isVisible(kPrompt, "starPic3/star"));
    EXPECT_FALSE(isVisible(kPrompt, "starPic4/star"));
    // The store has to be ruled out now, since the five stars below add its call to the same
    // journal.
    EXPECT_THAT(journalOf("host", "call"), testing::AllOf(Contains("openEmail"), Not(Contains("openStore"))));
    EXPECT_EQ(saved("IsEvaluate"), "1");

    tap(kPrompt, "starPic5");
    tap(kPrompt, "Button_2");
    EXPECT_THAT(journalOf("host", "call"), Contains("openStore"));
}

TEST_F(PromptsTest, TheOlderReminderSwitchesOnOnlyWhatTheSystemAllows) {
    put({{"notification", "close"}});
    startAtHome();
    for (const bool allowed : {false, true}) {
        setHost({{"getNotificationOpen", allowed}});
        open("NotificationReminderDialog");
        // Cleared after the opening, so that the calls found below come from the tap.
        clearJournal();
        tap("NotificationReminderDialog", "Button_sure");
        wait(0.5);
        EXPECT_EQ(saved("notification"), allowed ? "open" : "close");
        // testing::Value turns the match into a bool, so one line covers both passes: a refusal by
        // the system leads to its settings, a permission does not.
        EXPECT_EQ(testing::Value(journalOf("host", "call"), Contains("gotoTheSetting")), !allowed);
    }
}

TEST_F(PromptsTest, ThePrivacyTextScrollsToItsEnd) {
    constexpr char kPrivacy[] = "PrivacyInfoDialog";
    startAtHome();
    open(kPrivacy);
    const auto bottomOf = [&](const char* name) { return widget(kPrivacy, name)["box"][2].asNumber(); };
    // The text must reach below the view at first, or there would be nothing to scroll.
    ASSERT_LT(bottomOf("Text_content"), bottomOf("ScrollView_1"));
    for (const auto& [phase, y] : {std::pair{"began", 250}, {"moved", 290}, {"moved", 1100}, {"ended", 1100}})
        run("touch", {{"phase", phase}, {"x", 384}, {"y", y}});
    // Gives the text time to run on and settle after the finger is lifted.
    wait(3);
    EXPECT_GT(bottomOf("Text_content"), bottomOf("ScrollView_1"));
}

}  // namespace
}  // namespace qm
