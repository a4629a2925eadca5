/*
 * Runs the game from its start through the splash screen to home, against a sandbox whose replies
 * can be replaced on their way. The tests cover how long the bar holds each platform, what is
 * loaded meanwhile, and which backend or host answers let a player in, lead to the failure dialog
 * or end the game. Interceptors and host settings are put in place before the run they should
 * affect. Waits are tuned to the loading's own timing, so a change to its timeouts or its retry
 * calls for a change here too.
 */
#include "base/TempDir.h"
#include "engine/gfx/TextureCache.h"
#include "engine/io/FileUtils.h"
#include "engine/io/HttpClient.h"
#include "engine/layout/LayoutCache.h"
#include "player/save/SaveManager.h"
#include "player/user/UserManager.h"
#include "sandbox/Sandbox.h"
#include "support/game/LevelTest.h"

namespace qm {
namespace {

using testing::Contains;

using LoadingTest = LevelTest;

TEST_F(LoadingTest, EveryPlatformReachesHomeAndOnlyPhonesWaitForTheBar) {
    for (const Platform platform : {Platform::kAndroid, Platform::kIPhone, Platform::kIPad, Platform::kDesktop}) {
        options.game.platform = platform;
        run("start");
        wait(1);
        // After one second the desktop is already at home while the phones and the tablet still
        // show the splash; after two, all of them are home.
        EXPECT_EQ(state()["session"], platform == Platform::kDesktop ? "kMain" : "kSplash");
        wait(1);
        EXPECT_EQ(state()["session"], "kMain");
        quit();
    }
}

// So that the home screen's first frame finds them decoded, and the first level's and its result's.
TEST_F(LoadingTest, TheSheetsOfTheHomeScreenAndOfTheFirstLevelDecodeWhileTheBarFills) {
    options.game.platform = Platform::kAndroid;
    run("start");
    // Half a second falls inside the splash, which is still showing after a full second in the
    // test above. Later, the sheets could have finished decoding and the check would prove
    // nothing.
    wait(0.5);
    ASSERT_EQ(state()["session"], "kSplash");
    for (const char* sheet :
         {"LoginTopEntryViewRes1.png", "CommonRes4.png", "Theme1Res1.png", "DesktopLayerViewRes1.png",
          "FloatExcellentNodeViewRes1.png", "GameWinDialogViewRes1.png"}) {
        const auto texture = TextureCache::getInstance().addImage(FileUtils::getInstance().fullPathFor(sheet));
        EXPECT_TRUE(texture->isDecodingAhead()) << sheet;
    }
    // And the layouts that take longest to read, a frame each.
    for (const char* layout : {"ResultConfetti.csb", "AnswerLetterEffect.csb", "MoneyDialogView.csb"})
        EXPECT_TRUE(LayoutCache::getInstance().hasRead(layout)) << layout;
}

TEST_F(LoadingTest, TheFirstFailureRetriesByItselfAndTheSecondAsks) {
    driver();
    HttpClient::getInstance().setInterceptor([](const HttpRequest&) { return HttpInterception::refuse(); });
    run("start");
    wait(11.5);
    // The first attempt has failed silently by now and the second is under way; its failure brings
    // up the dialog within the next 1.5 seconds.
    EXPECT_FALSE(isOpen("ComonEarnDialog"));
    wait(1.5);
    EXPECT_EQ(textOf("ComonEarnDialog", "titleL"), "Loading Failed");

    // An empty interceptor lets requests through again, so the attempt started by the button can
    // succeed.
    HttpClient::getInstance().setInterceptor({});
    tap("ComonEarnDialog", "earnBtn");
    waitFor("LoginTopEntry");
}

TEST_F(LoadingTest, ALoginReplyThatWritesANameInLatin1OrCutInsideAnEmojiAndItsTimeInSecondsSignsIn) {
    startAtHome();
    // The made-up replies reuse the id from a real login, so the requests that follow name an
    // account the sandbox knows.
    const std::string userId = UserManager::getInstance().getUserTable().user_id;
    quit();
    // The first name ends in a lone 0xE9 byte, which is é in Latin-1 but not valid UTF-8. The
    // second ends in a JSON escape for the first half of a surrogate pair, with no second half.
    for (const std::string name : {"Jos\xE9", "Jos\\ud83d"}) {
        SCOPED_TRACE(name);
        driver();
        const std::string reply =
            R"({"code":200,"data":{"user_id":)" + userId + R"(,"login_time":1781524800,"name":")" + name + R"("}})";
        HttpClient::getInstance().setInterceptor([reply](const HttpRequest& request) {
            return request.path() == "/qv/auth/test" ? HttpInterception::actThenAnswer(200, reply) : HttpInterception();
        });
        // Drops the exchanges of earlier runs, so a path found below was requested by this one.
        clearJournal();
        startAtHome();
        EXPECT_EQ(state()["session"], "kMain");
        // Only a login that brought its user asks for the user game data.
        std::vector<std::string> paths;
        for (const Value& exchange : journal("http")) paths.push_back(exchange["path"].asText());
        EXPECT_THAT(paths, Contains("/qv/client/data/test"));
        // The reply gives 1781524800 seconds, and the table keeps milliseconds, a thousand times
        // as much.
        EXPECT_EQ(UserManager::getInstance().getUserTable().login_time, 1781524800000);
        quit();
    }
}

TEST_F(LoadingTest, ALoginReplyWithoutAUserIdFailsAsALoginWithoutAUser) {
    // The id is missing, empty and null in turn; each must count as no user at all, even though
    // other data came with it.
    for (const char* user : {R"({"coin":5})", R"({"user_id":"","coin":5})", R"({"user_id":null})"}) {
        SCOPED_TRACE(user);
        // A fresh folder for each case, so that no user saved by an earlier one can stand in for
        // the missing id.
        const TempDir folder;
        options.game.dataFolder = folder.path();
        driver();
        const std::string reply = std::string(R"({"code":200,"data":)") + user + "}";
        HttpClient::getInstance().setInterceptor([reply](const HttpRequest& request) {
            return request.path() == "/qv/auth/test" ? HttpInterception::answer(200, reply) : HttpInterception();
        });
        clearJournal();
        run("start");
        // Long enough for the automatic retry to fail as well, since the same reply meets both
        // attempts.
        wait(14);
        EXPECT_EQ(textOf("ComonEarnDialog", "titleL"), "Loading Failed");
        EXPECT_EQ(UserManager::getInstance().getUserTable().user_id, "");
        for (const Value& exchange : journal("http")) EXPECT_NE(exchange["path"], "/qv/client/data/test");
        quit();
    }
}

TEST_F(LoadingTest, ANewPlayerGetsInAndPlaysWhateverFormOfAnOrdinaryReplyTheBackendWrites) {
    const struct {
        const char* path;
        std::string reply;
    } cases[] = {
        // A new account's record written as an empty list, as an empty text, as null or as nothing at all.
        {"/qv/client/data/test", R"({"code":200,"data":[]})"},
        {"/qv/client/data/test", R"({"code":200,"data":""})"},
        {"/qv/client/data/test", R"({"code":200,"data":null})"},
        {"/qv/client/data/test", R"({"code":200})"},
        // A record stored as the text of its JSON.
        {"/qv/client/data/test", R"({"code":200,"data":"{\"isFirstGetMoney\":\"1\"}"})"},
        // A record with a byte that is no UTF-8.
        {"/qv/client/data/test", "{\"code\":200,\"data\":{\"isFirstGetMoney\":\"caf\xE9\"}}"},
        // The flags written as text.
        {"/api/quillmere/config", R"({"organic":{"reward_shield":"1"},"non-organic":{"reward_shield":" 1 "}})"},
        {"/is/forbidden/test", R"({"ret":"0"})"},
        // The flags written as true and false.
        {"/api/quillmere/config", R"({"organic":{"reward_shield":true},"non-organic":{"reward_shield":true}})"},
        {"/is/forbidden/test", R"({"ret":false})"},
    };
    // Each case replaces one reply and leaves the other requests to the sandbox. The new folder
    // makes every case a first start, which is why the count of finished levels ends at 1.
    for (const auto& [path, reply] : cases) {
        SCOPED_TRACE(reply);
        const TempDir folder;
        options.game.dataFolder = folder.path();
        driver();
        HttpClient::getInstance().setInterceptor([path, reply](const HttpRequest& request) {
            // Matches by prefix, so the path may go on after the part given in the case.
            return request.path().starts_with(path) ? HttpInterception::answer(200, reply) : HttpInterception();
        });
        setHost({{"getLoadingResultOK", 1}});
        run("start");
        waitFor("LoginTopEntry", 20);
        EXPECT_FALSE(isOpen("ComonEarnDialog"));
        // The flags "1", " 1 " and true must all be read as 1; in the other cases the value comes
        // from the sandbox's own configuration.
        EXPECT_EQ(SaveManager::getInstance().getSheild(), 1);

        enterLevel(100101);
        wait(1.5);
        solveLevel();
        EXPECT_EQ(SaveManager::getInstance()._OverLevelCount, 1);
        quit();
    }
}

TEST_F(LoadingTest, AnAttributionThatNeverComesIsATimeOutUnlessTheTenTapsSettledIt) {
    setHost({{"getLoadingResultOK", -1}});
    run("start");
    waitFor("ComonEarnDialog");

    // The host still has no attribution to give, so this saved setting is the one thing that
    // changed before the retry, and it alone lets the player in.
    SaveManager::getInstance().saveClickTenSheild(1);
    wait(0.5);
    tap("ComonEarnDialog", "earnBtn");
    waitFor("LoginTopEntry");
    EXPECT_GT(SaveManager::getInstance().getSheild(), 0);
}

TEST_F(LoadingTest, ABlockedPlayerGetsOneNoticeWhoseButtonEndsTheGame) {
    sandbox().setBlocked(true);
    run("start");
    wait(10);
    // The back key must neither close the notice nor put a second dialog over it, so exactly one
    // is expected after it.
    back();
    wait(1);
    EXPECT_EQ(state()["dialogs"], Table::list({"VerifyErrorDialog"}));

    tap("VerifyErrorDialog", "Button_1");
    EXPECT_TRUE(driver().hasQuit());
    // The same tap also asks the host to open an email before the game is gone.
    EXPECT_THAT(journalOf("host", "call"), Contains("openEmail"));
}

}  // namespace
}  // namespace qm
