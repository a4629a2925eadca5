/*
 * Opens the alert over the home screen and checks its texts, its buttons, its sounds and which
 * callback reaches the opener.
 */
#include "support/game/GameTest.h"

namespace qm {
namespace {

using testing::ElementsAre;

class AlertDialogTest : public GameTest {
protected:
    void SetUp() override {
        startAtHome();
        // Drops what the start has logged, so the journal holds only the dialog's own sounds and
        // callbacks.
        clearJournal();
    }
};

TEST_F(AlertDialogTest, TheOpenerHearsOnlyTheFirstButtonPressed) {
    open("AlertDialog",
         {{"content", "Leave?"}, {"okCallBack", callback("ok")}, {"cancelCallBack", callback("cancel")}});
    EXPECT_EQ(textOf("AlertDialog", "Text_content"), "Leave?");

    tap("AlertDialog", "Button_ok");
    // The further taps come without a wait, before the dialog has closed, and must not reach the
    // opener.
    tap("AlertDialog", "Button_ok");
    tap("AlertDialog", "Button_cancel");
    wait(0.5);

    EXPECT_FALSE(isOpen("AlertDialog"));
    EXPECT_THAT(journalOf("callback", "name"), ElementsAre("ok"));
    EXPECT_THAT(journalOf("sound", "file"), testing::IsSupersetOf({"openwindow.mp3", "closewindow.mp3"}));
}

TEST_F(AlertDialogTest, ASingleButtonStandsInTheMiddle) {
    open("AlertDialog", {{"singleButton", true}, {"buttonTitleText", "Fine"}});

    const Value button = widget("AlertDialog", "Button_ok");
    EXPECT_EQ(button["text"], "Fine");
    // The left edge plus half the width gives the button's middle.
    EXPECT_NEAR(button["box"][1].asNumber() + button["box"][3].asNumber() / 2, 384, 1);
    EXPECT_FALSE(isVisible("AlertDialog", "Button_cancel"));
}

}  // namespace
}  // namespace qm
