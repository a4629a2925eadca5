/*
 * Drives the panel behind the home screen's person button the way a player would: taps and drags
 * go in, and the checks read the widget tree, the saved values, the event list and the journal.
 * Most tests start with startWithPanel, which ends by emptying the journal, so later journal
 * checks see only what the test itself caused. The Facebook tests steer the login by intercepting
 * requests by path or by changing the host's answer, then compare the account, the rows and the
 * coins before and after.
 */
#include <algorithm>

#include "base/Files.h"
#include "base/Json.h"
#include "engine/io/HttpClient.h"
#include "player/save/SaveManager.h"
#include "player/user/FacebookAccount.h"
#include "player/user/UserManager.h"
#include "screens/home/InBoxViewCsb.h"
#include "support/game/GameTest.h"
#include "ui/Effects.h"

namespace qm {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr char kPanel[] = "PersonalCenter";
constexpr char kRecordPath[] = "/qv/client/data/test";

class PersonalCenterTest : public GameTest {
protected:
    // The wait lets the panel finish sliding in, since touches during the slide are ignored.
    // Clearing the journal afterwards drops the entries of the opening tap.
    void openPanel() {
        tap("LoginTopEntry", "personBtn");
        wait(0.6);
        clearJournal();
    }

    void startWithPanel() {
        startAtHome();
        openPanel();
    }

    // The default wait suits a row that acts at once. The Facebook tests pass 2 seconds, because
    // that row goes through several HTTP requests before the rows change.
    void tapRow(const std::string& picture, double seconds = 0.6) {
        tap(kPanel, "personal_" + picture + "/enterBtn");
        wait(seconds);
    }

    // Returns the rows in tree order, so ElementsAre can check their sequence as well as their
    // presence. The part after the first underscore is kept: "personal_sound" becomes "sound".
    std::vector<std::string> rows() {
        std::vector<std::string> found;
        for (const Value& entry : run("tree", {{"screen", kPanel}})["widgets"].asTable().items()) {
            const std::string name = entry["name"].asText();
            if (name.starts_with("personal_")) found.push_back(name.substr(name.find('_') + 1));
        }
        return found;
    }

    // Equal values give a press without movement. The height stays at 700 throughout, and the wait
    // at the end lets a closing slide finish before the caller looks.
    void drag(double from, double to) {
        for (const auto& [phase, x] : {std::pair{"began", from}, {"moved", to}, {"ended", to}})
            run("touch", {{"phase", phase}, {"x", x}, {"y", 700}});
        wait(0.6);
    }
};

TEST_F(PersonalCenterTest, TheMaskClosesItButNotWhileItSlidesInOrAfterAShortDrag) {
    startAtHome();
    tap("LoginTopEntry", "personBtn");
    // No wait separates this press from the opening tap, so it lands while the panel is still
    // sliding in and must not close it.
    drag(700, 700);
    ASSERT_TRUE(isOpen(kPanel));
    // A drag of 100 to the left is too short to close the panel, while the one of 500 below is
    // long enough.
    drag(600, 500);
    ASSERT_TRUE(isOpen(kPanel));
    drag(700, 200);
    ASSERT_FALSE(isOpen(kPanel));

    openPanel();
    tap(kPanel, "maskBg");
    wait(0.6);
    EXPECT_FALSE(isOpen(kPanel));
}

TEST_F(PersonalCenterTest, TheDesktopAlwaysHasCashOutAndNeverFacebook) {
    // The platform has to be set before the game starts. ElementsAre then demands the full list,
    // so a "face" row would fail the test just as a lacking "cash" row would.
    options.game.platform = Platform::kDesktop;
    startWithPanel();
    EXPECT_THAT(rows(), ElementsAre("sound", "music", "launcher", "cash", "privacy", "terms", "feedback", "update"));
}

TEST_F(PersonalCenterTest, ATapOnTheRowOrItsIconFlipsASwitchOnce) {
    startWithPanel();
    tapRow("sound");
    EXPECT_EQ(saved("sound"), "close");
    // The switch takes effect before the tap could sound, so even the tap that turned sound off
    // leaves no entry.
    EXPECT_THAT(journalOf("sound", "file"), testing::IsEmpty());
    // This presses the icon inside the row instead of its button. If both reacted to the touch,
    // the value would flip twice and read "open" again.
    tap(kPanel, "personal_music/soundPic");
    EXPECT_EQ(saved("music"), "close");
    EXPECT_EQ(widget(kPanel, "personal_music/soundPic")["frame"], "PersonalCenterViewRes1/ic_music_off.png");
    tap(kPanel, "personal_sound/soundPic");
    EXPECT_EQ(saved("sound"), "open");
}

TEST_F(PersonalCenterTest, OnlyTenQuickTapsOnTheAvatarTurnCashModeOn) {
    startWithPanel();
    // Nine taps, a pause and nine more make eighteen without a run of ten, so the pause of 2.1
    // seconds must restart the count. The single tap further down follows the second nine directly
    // and completes the run.
    for (int i = 0; i < 9; ++i) tap(kPanel, "headBtn");
    wait(2.1);
    for (int i = 0; i < 9; ++i) tap(kPanel, "headBtn");
    EXPECT_THAT(rows(), Not(Contains("cash")));

    tap(kPanel, "headBtn");
    EXPECT_THAT(rows(), Contains("cash"));
    EXPECT_EQ(saved("clickTenSheild"), "1");
    EXPECT_TRUE(isVisible("LoginTopEntry", "CashBroadcast"));
}

TEST_F(PersonalCenterTest, FacebookBringsAPictureThatALogOutTakesAway) {
    startWithPanel();
    tapRow("face", 2);
    EXPECT_THAT(events("AFB"), Contains("log_in_facebook_success"));
    // After the login "face" is gone and "log" stands last. The two checks below make sure that
    // the stock portraits give way on the panel and on the home screen alike.
    EXPECT_THAT(rows(), ElementsAre("sound", "music", "launcher", "privacy", "terms", "feedback", "update", "log"));
    EXPECT_FALSE(isVisible(kPanel, "personHead"));
    EXPECT_FALSE(isVisible("LoginTopEntry", "personal_avatar_8"));

    // Read after the login, so the last check shows that logging out costs no coins.
    const double coins = balance("coin");
    tapRow("log");
    tap("LogoutDialog", "yesBtn");
    waitFor("LoginTopEntry");
    openPanel();
    EXPECT_FALSE(fileExist(avatarPath()));
    EXPECT_TRUE(isVisible(kPanel, "personHead"));
    EXPECT_THAT(rows(), Contains("face"));
    EXPECT_EQ(balance("coin"), coins);
}

TEST_F(PersonalCenterTest, AFailedAccountLoginLeavesTheEarlierOneInForce) {
    startWithPanel();
    const SaveManager& save = SaveManager::getInstance();
    const std::string body = save.getUserLoginInfo();
    const std::string cookie = save.getUserCookie();
    // Each entry breaks the login at another point: the connection is refused, the answer parses
    // but holds nothing, or the login succeeds and fetching the record fails.
    const std::pair<const char*, HttpInterception> failures[] = {{"/qv/auth/test", HttpInterception::refuse()},
                                                                 {"/qv/auth/test", HttpInterception::answer(200, "{}")},
                                                                 {kRecordPath, HttpInterception::answer(500)}};
    for (const auto& failure : failures) {
        // The failure is captured by value because the client keeps the interceptor beyond this
        // round of the loop. A default HttpInterception lets the other requests run as usual.
        HttpClient::getInstance().setInterceptor([failure](const HttpRequest& request) {
            return request.path() == failure.first ? failure.second : HttpInterception{};
        });
        tapRow("face", 2);
        EXPECT_EQ(save.getUserLoginInfo(), body);
        EXPECT_EQ(save.getUserCookie(), cookie);
        EXPECT_THAT(rows(), Contains("face"));
    }
}

TEST_F(PersonalCenterTest, UploadsResumeWhenTheOtherAccountsRecordNeverCame) {
    startWithPanel();
    const std::string userId = UserManager::getInstance().getUserTable().user_id;
    HttpClient::getInstance().setInterceptor([failed = false](const HttpRequest& request) mutable {
        // The path is tested first, so other requests do not use up the one failure. The first
        // record request finds false and gets a 500; later ones find true and pass.
        const bool fails = request.path() == kRecordPath && !std::exchange(failed, true);
        return fails ? HttpInterception::answer(500) : HttpInterception{};
    });
    tapRow("face", 2);
    EXPECT_EQ(UserManager::getInstance().getUserTable().user_id, userId);

    clearJournal();
    // With the failed login over, an upload must reach the record path again; if uploads were
    // still held back, the journal would stay without it.
    synUserGameData();
    wait(0.5);
    EXPECT_THAT(journalOf("http", "path"), Contains(kRecordPath));
}

TEST_F(PersonalCenterTest, ALogOutUploadsUnderTheSessionThatItLeaves) {
    startWithPanel();
    tapRow("face", 2);
    tapRow("log");
    // Progress made after the login gives the log-out something to upload.
    SaveManager::getInstance().unlockNextSection(SectionRef{1, 100103});
    clearJournal();
    tap("LogoutDialog", "yesBtn");
    waitFor("LoginTopEntry");
    const std::vector<Value> requests = journal("http");
    // Finds the first record request after the tap. It must be the upload, and its status of 200
    // shows that the server still accepted the session.
    const auto upload = std::ranges::find_if(requests, [](const Value& entry) { return entry["path"] == kRecordPath; });
    ASSERT_NE(upload, requests.end());
    EXPECT_EQ((*upload)["method"], "PUT");
    EXPECT_EQ((*upload)["status"], 200);
}

TEST_F(PersonalCenterTest, PlayNamesTheLevelThatAFacebookAccountBrings) {
    startWithPanel();
    SaveManager& save = SaveManager::getInstance();
    // The field is changed only while the record is built, then restored, so the player's own
    // progress stays behind what the account brings. The record holds section 100103 with two
    // levels passed, which the home button shows as "Level 3".
    const int ownLevel = std::exchange(save._nSectionID, 100103);
    const std::string record = toJson(Table{{"data", save.getUserInfo().set("overLevelCount", 2)}});
    save._nSectionID = ownLevel;
    HttpClient::getInstance().setInterceptor([record](const HttpRequest& request) {
        return request.path() == kRecordPath ? HttpInterception::answer(200, record) : HttpInterception{};
    });
    tapRow("face", 2);
    EXPECT_EQ(textOf("LoginTopEntry", "costEnegyL"), "Level 3");
}

TEST_F(PersonalCenterTest, AnUnreadableIdentityCountsAsAFailure) {
    startWithPanel();
    setHost({{"getFacebookID", "not json"}});
    tapRow("face", 2);
    EXPECT_THAT(events("AFB"), Contains("log_in_facebook_failed"));
    // Both events are checked, so a login that reported success first and failure afterwards would
    // not pass.
    EXPECT_THAT(events("AFB"), Not(Contains("log_in_facebook_success")));
    EXPECT_FALSE(isLoggedInWithFacebook());
}

TEST_F(PersonalCenterTest, ALanguageChoiceRedrawsTheRows) {
    startWithPanel();
    tapRow("launcher");
    EXPECT_EQ(widget("LanguageDialog", "Button_1")["enabled"], false);
    tap("LanguageDialog", "Button_2");
    // The panel was not reopened, so the French text shows that the rows already on screen were
    // redrawn.
    EXPECT_EQ(textOf(kPanel, "personal_music/enterStr"), "Musique");
    EXPECT_EQ(saved("curLanguageSaveType"), "FR");
}

TEST_F(PersonalCenterTest, TheVersionIsWrittenAsTheSettingsWriteIt) {
    startWithPanel();
    EXPECT_EQ(textOf(kPanel, "personal_update/versionL"), "Version 0.01.00");
    open("SettingDialog2");
    EXPECT_EQ(textOf("SettingDialog2", "version"), "Version 0.01.00");
}

TEST_F(PersonalCenterTest, TheInboxLayoutsHaveWhatTheirBindersName) {
    startAtHome();
    const auto inbox = GenericFunction::GetWidgetByCSB("InBoxDialogView.csb");
    const auto mail = GenericFunction::GetWidgetByCSB("InBoxMailDialogView.csb");
    // The binder receives a bare pointer, so the local variable has to keep the layout alive while
    // the member is read.
    EXPECT_TRUE(InBoxDialogViewCsb{inbox.get()}._pEmpty->isVisible());
    EXPECT_TRUE(InBoxMailDialogViewCsb{mail.get()}._pMailCore->isVisible());
}

}  // namespace
}  // namespace qm
