/*
 * Runs the same tests against two settings panels and then follows the language and home buttons
 * out of a level. The panel's name is the test parameter; SetUp opens that panel and clears the
 * journal, so each test starts with it on the screen. Answers of the system are played by the
 * host, and the results are read from the saved values, the labels and the calls to the host.
 */
#include "player/save/SaveManager.h"
#include "support/game/GameTest.h"

namespace qm {
namespace {

using testing::Contains;

constexpr char kGuide[] = "NotificationReminderDialog2";

class SettingPanelTest : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        startAtHome();
        open(GetParam());
        clearJournal();
    }

    // The default screen is looked up anew at each call, so it is the panel of the running test.
    // The wait lets a dialog finish opening or closing before the next tap.
    void press(const char* name, const char* screen = GetParam()) {
        tap(screen, name);
        wait(0.7);
    }
};

// Five tests for two panels make ten runs.
INSTANTIATE_TEST_SUITE_P(Both, SettingPanelTest, testing::Values("SettingDialog2", "SettingDialog3"));

TEST_P(SettingPanelTest, OnlyTheFacebookIdIsKeptAndShown) {
    setHost({{"getFacebookID", R"({"openid": "4711", "token": "secret"})"}});
    press("Button_login");
    EXPECT_EQ(saved("fid"), "4711");
    EXPECT_EQ(textOf(GetParam(), "Text_facebook"), "4711");

    press("Button_logout");
    press("Button_ok", "AlertDialog");
    EXPECT_EQ(saved("fid"), "0");
    EXPECT_EQ(textOf(GetParam(), "Text_facebook"), "Not logged in");

    // The first answer lacks its closing brace and changes nothing, so the 0 from the logout
    // stays. The second is a bare number and is taken as the ID itself.
    for (const auto& [answer, kept] : {std::pair{R"({"token": "secret")", "0"}, {"4712", "4712"}}) {
        setHost({{"getFacebookID", answer}});
        press("Button_login");
        EXPECT_EQ(saved("fid"), kept);
    }
}

TEST_P(SettingPanelTest, SwitchesAreSaved) {
    for (const std::string name : {"sound", "music", "notification"}) {
        // The switches start on, so the first tap closes and the second opens, which also restores
        // the state.
        for (const char* expected : {"close", "open"}) {
            tap(GetParam(), "CheckBox_" + name);
            EXPECT_EQ(saved(name), expected) << name;
        }
    }
}

TEST_P(SettingPanelTest, RefusedNotificationsComeOnLaterOnlyIfTheGuideWasFollowed) {
    // Switches the notifications off first, so that the presses in the loop ask to switch them on.
    press("CheckBox_notification");
    for (const auto& [answer, expected] : {std::pair{"Button_close", "close"}, {"Button_sure", "open"}}) {
        setHost({{"getNotificationOpen", false}});
        press("CheckBox_notification");
        press(answer, kGuide);
        // Either answer leaves the switch off while the system refuses.
        EXPECT_EQ(saved("notification"), "close");
        setHost({{"getNotificationOpen", true}});
        // Nobody taps here: the panel notices the new permission by itself, and takes it up only
        // after Button_sure.
        wait(0.1);
        EXPECT_EQ(saved("notification"), expected);
    }
    EXPECT_THAT(journalOf("host", "call"), Contains("gotoTheSetting"));
}

TEST_P(SettingPanelTest, OnlyANewVersionLeadsToThePage) {
    // The pass without a new version has to come first, because the journal is not cleared and
    // would still hold the openURL of the other.
    for (const bool isNew : {false, true}) {
        SaveManager::getInstance()._bHasNewVersion = isNew;
        press("version");
        press("Button_ok", "AlertDialog");
        EXPECT_EQ(testing::Value(journalOf("host", "call"), Contains("openURL")), isNew);
    }
}

TEST_P(SettingPanelTest, ItOpensForEveryThemeAndForOneThatIsNone) {
    // Number 0 has a frame of its own, 9 is padded to three digits, and the unknown 100 falls back
    // to 001.
    for (const auto& [id, frame] : {std::pair{0, "default"}, {9, "009"}, {100, "001"}}) {
        // SetUp or the previous pass left the panel open. It must be built again to take up the
        // theme.
        press("Button_close");
        SaveManager::getInstance().saveCurThemeID(id);
        open(GetParam());
        EXPECT_EQ(widget(GetParam(), "Button_theme")["frame"],
                  std::string(GetParam()) + "ViewRes1/background_theme_" + frame + ".png");
    }
}

class SettingsInALevelTest : public GameTest {
protected:
    void play() {
        tap("LoginTopEntry", "startBtn");
        waitFor("DesktopUILayer");
        wait(4);
    }

    void chooseLanguage(const char* button) {
        open("SettingDialog2");
        tap("SettingDialog2", "Button_Language");
        wait(0.5);
        tap("LanguageDialog", button);
        waitFor("LoginTopEntry");
        wait(0.5);
    }

    int wordsLeft() { return state()["level"]["left"].asTable().length(); }
};

TEST_F(SettingsInALevelTest, ALanguageChoiceLeadsHomeAndEachLanguageKeepsItsLevel) {
    startAtHome();
    play();
    swipe("CAT");
    const Value english = state()["level"];
    chooseLanguage("Button_2");
    EXPECT_TRUE(state()["dialogs"].asTable().empty());

    play();
    EXPECT_NE(state()["level"]["words"], english["words"]);
    // Nothing is found yet in the second language, so the word swiped in English did not carry
    // over.
    EXPECT_EQ(wordsLeft(), state()["level"]["words"].asTable().length());
    chooseLanguage("Button_1");

    play();
    EXPECT_EQ(state()["level"]["words"], english["words"]);
    // Back in English, the level is the same and CAT is still found, which leaves one word.
    EXPECT_EQ(wordsLeft(), 1);
}

TEST_F(SettingsInALevelTest, TheChapterButtonOpensNothingAndHomeLeaves) {
    startAtHome();
    play();
    open("SettingDialog2");
    tap("SettingDialog2", "Button_chapter");
    EXPECT_FALSE(isOpen("SelectDialog"));
    tap("SettingDialog2", "Button_home");
    waitFor("LoginTopEntry");
    EXPECT_FALSE(isOpen("SettingDialog2"));
}

}  // namespace
}  // namespace qm
