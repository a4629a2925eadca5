/*
 * Checks the home screen: starting a level and its energy, the login that goes with it, the
 * buttons, the ticker and the layout for each platform. Options, saved values and most host
 * answers are set before startAtHome(), while the sandbox server is configured and HTTP
 * intercepted after it. play() then leaves for the level and goHome() comes back, so calling them
 * in turn gives a second login within the same run.
 */
#include "engine/io/HttpClient.h"
#include "flow/SceneManager.h"
#include "flow/UAVData.h"
#include "player/save/SaveManager.h"
#include "sandbox/Sandbox.h"
#include "support/game/GameTest.h"

namespace qm {
namespace {

using testing::ElementsAre;

constexpr char kHome[] = "LoginTopEntry";

class LoginTopEntryTest : public GameTest {
protected:
    void play() {
        tap(kHome, "startBtn");
        waitFor("DesktopUILayer");
        wait(1.5);
    }

    void goHome() {
        back();
        waitFor(kHome);
        wait(0.5);
    }

    /// The heads of the records that a game login posts, in the order in which the server got them.
    std::vector<std::string> loginRecords() {
        std::vector<std::string> heads;
        for (const std::string& record : sandbox().logRecords()) {
            // A record's head is the text before its first comma. Records with other heads are
            // skipped, so that they cannot disturb the order compared.
            const std::string head = record.substr(0, record.find(','));
            if (head == "Reg" || head == "Login" || head == "ClickNotify") heads.push_back(head);
        }
        return heads;
    }

    double bottomOf(const char* name) { return widget(kHome, name)["box"][2].asNumber(); }
};

TEST_F(LoginTopEntryTest, ALevelCostsOneEnergyHoweverOftenItIsStarted) {
    put({{"strength", "1"}});
    startAtHome();
    EXPECT_EQ(textOf(kHome, "costEnegyL"), "Level 1");
    uavData().noOpenCount = 3;

    // Together with the tap inside play() this presses the button twice in a row, and only one
    // energy may go.
    tap(kHome, "startBtn");
    play();
    EXPECT_EQ(balance("strength"), 0);
    EXPECT_EQ(uavData().noOpenCount, 0);

    goHome();
    // The level has been paid for, so it opens again although no energy is left.
    play();
    EXPECT_EQ(state()["level"]["name"], 1);
    EXPECT_EQ(balance("strength"), 0);
}

TEST_F(LoginTopEntryTest, WithoutEnergyPlayOffersSomeAndTheCountdownRuns) {
    put({{"strength", "0"}});
    startAtHome();
    wait(3);
    EXPECT_FALSE(isVisible(kHome, "energyNum"));
    EXPECT_EQ(textOf(kHome, "energyNumMin"), "0");
    // After three seconds of a five-minute countdown, any time from 04:50 to 04:59 will do.
    EXPECT_THAT(textOf(kHome, "timeText"), testing::StartsWith("04:5"));

    tap(kHome, "startBtn");
    wait(3);
    EXPECT_TRUE(isOpen("BuyStrength"));
    EXPECT_EQ(state()["session"], "kMain");
}

TEST_F(LoginTopEntryTest, TheFirstLoginRegistersAndALaterOneHearsOfANewVersion) {
    startAtHome();
    // The version is on offer from the first login on, but only the second one may raise the flag.
    // The second login also posts no "Reg", because the player has an ID by then.
    sandbox().setConfig("game", "version", "2");
    play();
    EXPECT_NE(SaveManager::getInstance()._nUid, 0);
    EXPECT_FALSE(SaveManager::getInstance()._bHasNewVersion);
    EXPECT_THAT(loginRecords(), ElementsAre("Reg", "Login", "ClickNotify"));

    goHome();
    play();
    EXPECT_TRUE(SaveManager::getInstance()._bHasNewVersion);
    EXPECT_THAT(loginRecords(), ElementsAre("Reg", "Login", "ClickNotify", "Login", "ClickNotify"));
}

TEST_F(LoginTopEntryTest, AServerThatNamesNoVersionAnnouncesNone) {
    startAtHome();
    sandbox().setConfig("game", "version", "");
    play();
    // A second login is needed, since the first raises no flag even when there is a new version.
    goHome();
    play();
    EXPECT_THAT(loginRecords(), testing::Contains("Login").Times(2));
    EXPECT_FALSE(SaveManager::getInstance()._bHasNewVersion);
}

TEST_F(LoginTopEntryTest, TheLevelStartsThoughNoServerAnswers) {
    startAtHome();
    // Refuses every request, so the login never returns and no user ID is given. play() must still
    // reach the level.
    HttpClient::getInstance().setInterceptor([](const HttpRequest&) { return HttpInterception::refuse(); });
    play();
    EXPECT_FALSE(runFlags().loginReturn);
    EXPECT_EQ(SaveManager::getInstance()._nUid, 0);
}

TEST_F(LoginTopEntryTest, ButtonsOpenTheirScreens) {
    setHost({{"getLoadingResultOK", 1}});
    startAtHome();
    const std::pair<const char*, const char*> targets[] = {
        {"calenderBtn", "SevelLogin"}, {"addGoldBtn", "GameShop"},       {"btn_gold", "GameShopNew"},
        {"diamondBtn", "Withdrawal"},  {"shareBtn", "ShareTaskUILayer"}, {"personBtn", "PersonalCenter"}};
    for (const auto& [button, screen] : targets) {
        SCOPED_TRACE(button);
        tap(kHome, button);
        waitFor(screen, 3);
        // Goes back to the home screen, where the next button is to be found.
        run("session", {{"kind", "kMain"}});
        wait(1);
    }
}

TEST_F(LoginTopEntryTest, DiamondModeHasNoTickerAndNoCashOut) {
    startAtHome();
    tap(kHome, "diamondBtn");
    EXPECT_FALSE(isOpen("Withdrawal"));
    EXPECT_FALSE(isVisible(kHome, "moneyPic"));
    EXPECT_FALSE(isVisible(kHome, "TextField_2"));
    EXPECT_FALSE(isVisible(kHome, "Button_2"));
    // Looks through the whole widget tree, because the ticker must be absent and not merely
    // hidden.
    for (const Value& entry : run("tree", {{"screen", kHome}})["widgets"].asTable().items())
        EXPECT_NE(entry["name"], "CashBroadcast");
}

TEST_F(LoginTopEntryTest, TheTickerWalksTheNamesAndBeginsAgain) {
    setHost({{"getLoadingResultOK", 1}});
    startAtHome();
    const std::vector<std::string> names = SceneManager::getInstance().getCashBroadNameArr();
    wait(1.5);
    // Runs one turn more than there are names, so the last turn must show the first name again.
    // The two lines take turns: even turns use broadDes1, odd ones broadDes2.
    for (std::size_t turn = 0; turn <= names.size(); ++turn) {
        const char* line = turn % 2 == 0 ? "broadDes1" : "broadDes2";
        // The space after the name keeps a longer name with the same beginning from matching.
        EXPECT_THAT(textOf(kHome, line), testing::StartsWith(names[turn % names.size()] + " "));
        EXPECT_NEAR(bottomOf(line), bottomOf("broadCastBg"), 1);
        wait(3);
    }
}

TEST_F(LoginTopEntryTest, AnIPhoneMakesRoomForItsNotchAndShowsTheLuckyCard) {
    options.game.platform = Platform::kIPhone;
    put({{"chapterID", "4"}, {"sectionID", "100401"}, {"Brilliance", "3"}});
    setHost({{"checkIsIphoneX", 0}});
    startAtHome();
    const double avatar = bottomOf("personBtn");
    EXPECT_FALSE(isVisible(kHome, "giftBtn"));
    EXPECT_FALSE(isVisible(kHome, "img_loading_quill_9"));
    EXPECT_EQ(textOf(kHome, "brillianceNode/Text_1"), "3");
    // 3605 seconds are 01:00:05, so the prefix checked below leaves room for a few seconds to run
    // off.
    SaveManager::getInstance().luckyCardTime = 3605;
    wait(0.05);
    EXPECT_THAT(textOf(kHome, "text_time"), testing::StartsWith("01:00:0"));
    EXPECT_FALSE(isVisible(kHome, "sp"));

    setHost({{"checkIsIphoneX", 1}});
    // Enters the home screen again, so that it is laid out with the host's new answer. The button
    // must then sit lower by iosOffsetY.
    run("session", {{"kind", "kMain"}});
    wait(1);
    EXPECT_EQ(bottomOf("personBtn"), avatar - iosOffsetY);
}

TEST_F(LoginTopEntryTest, TheDesktopBoxJumpsOnlyToALevelThatExists) {
    options.game.platform = Platform::kDesktop;
    startAtHome();
    // The first number belongs to no level and must leave the label at Level 1. The second is
    // taken, and play() then starts level 100103.
    for (const auto& [typed, label] : {std::pair{"10010", "Level 1"}, {"3", "Level 3"}}) {
        tap(kHome, "TextField_2");
        run("type", {{"text", typed}, {"enter", true}});
        EXPECT_EQ(textOf(kHome, "costEnegyL"), label);
    }
    play();
    EXPECT_EQ(state()["level"]["id"], 100103);
}

}  // namespace
}  // namespace qm
