/*
 * Plays the whole game through its driver and checks what comes back. Commands go in as a Table
 * through execute or as a line of JSON through executeLine, and a reply carries "ok" with either
 * values or an error. The tests then look at traces that a command leaves elsewhere: the journal,
 * the saved values and the withdrawals that the sandbox server has booked. What a test puts into
 * the save or the host before the start is there when the game first reads it.
 */
#include "base/Json.h"
#include "engine/io/HttpClient.h"
#include "player/net/AccountRequests.h"
#include "player/save/SavedStrings.h"
#include "sandbox/Sandbox.h"
#include "support/game/GameTest.h"

namespace qm {
namespace {

using DriverTest = GameTest;

// Covers broken JSON, JSON that is no object, unknown commands, and known commands with missing,
// contradictory or impossible arguments. Each has to come back as a reply with an error text,
// never as an exception that ends the run.
TEST_F(DriverTest, AMalformedCommandGetsAnErrorAndTheRunGoesOn) {
    // Has to come before startAtHome(), as a game that has not started is the case under test.
    EXPECT_EQ(driver().execute(Table{{"do", "back"}})["ok"], false) << "not started yet";
    startAtHome();
    for (const char* line : {"",
                             "{",
                             "5",
                             "[]",
                             R"({"do":7})",
                             R"({"do":"fly"})",
                             R"({"do":"start"})",
                             R"({"do":"wait"})",
                             R"({"do":"wait","seconds":1e300})",
                             R"({"do":"wait","seconds":0.1,"until":"Nothing"})",
                             R"({"do":"put"})",
                             R"({"do":"put","values":{"coin":null}})",
                             R"({"do":"get","keys":"coin"})",
                             R"({"do":"host","values":{"nonsense":1}})",
                             R"({"do":"clock"})",
                             R"({"do":"tap","screen":"LoginTopEntry","widget":"nothing"})",
                             R"({"do":"touch","phase":"began"})",
                             R"({"do":"swipe","word":"CAT"})",
                             R"({"do":"open","screen":"Nothing"})",
                             R"({"do":"session","kind":"kNone"})",
                             R"({"do":"shot","file":"/no/such/folder/x.png"})"}) {
        const Value reply = parseJson(driver().executeLine(line)).value();
        EXPECT_EQ(reply["ok"], false) << line;
        EXPECT_NE(reply["error"].asText(), "") << line;
    }
    // Shows that the refused lines changed nothing: neither the second "start" nor the session of
    // kind "kNone" has moved the game out of its main session.
    EXPECT_EQ(state()["session"], "kMain");
}

// A key without a value must be answered with null and not left out, so that a caller can tell
// "not set" from "not asked".
TEST_F(DriverTest, NullsKeepTheirPlaceBothWays) {
    put({{"coin", "12"}});
    EXPECT_EQ(driver().executeLine(R"({"do":"get","keys":["coin","none"]})"),
              R"({"ok":true,"values":{"coin":"12","none":null}})");

    // The -1 gives the null of the next line something to act on. Without it the test could not
    // tell a null that arrives from one that is dropped on the way.
    setHost({{"getLoadingResultOK", -1}});
    driver().executeLine(R"({"do":"host","values":{"getLoadingResultOK":null}})");
    startAtHome();
    EXPECT_THAT(driver().executeLine(R"({"do":"state"})"), testing::HasSubstr(R"("level":null)"));
}

TEST_F(DriverTest, TheJournalHidesTheTokensOfALogin) {
    // The login has to be in the save before "start" for the game to send it by itself.
    put({{"userLoginInfo", R"({"openid":"4711","platform":1,"token":"secret","token_for_business":"secret"})"}});
    run("start");
    waitFor("LoginTopEntry");
    // Counts the logins seen, because the check for "secret" would also pass on an empty journal.
    int logins = 0;
    for (const Value& request : journal("http")) {
        logins += request["body"]["openid"] == "4711";
        // Searches the printed form of the whole request, so a token fails the test in whichever
        // field it turns up.
        EXPECT_EQ(testing::PrintToString(request).find("secret"), std::string::npos);
    }
    EXPECT_GT(logins, 0);
}

TEST_F(DriverTest, AKillSendsNoOpenRequestAndTheSaveKeepsOnlyWhatTheFramesCommitted) {
    startAtHome();
    const std::int64_t user = sandbox().userIds().front();
    const Owner sender;
    // Sends one withdrawal. With afterCommit set the request waits for the save to be committed,
    // without it the request depends on no commit.
    const auto order = [&](bool afterCommit) {
        HttpRequest request =
            accountRequest("PUT", "/qv/withdraw/cash/test",
                           R"({"wd_note":"wd_note_large","wd_type":1,"account":"a@b.org","amount":50})");
        request.afterCommit = afterCommit;
        HttpClient::getInstance().send(std::move(request), sender);
    };
    // The order of the two passes matters. The first commits "played on", and the killed pass must
    // still find that value, since its own "killed" was set after the last frame.
    for (const bool isKilled : {false, true}) {
        SCOPED_TRACE(isKilled ? "killed" : "played on");
        const std::size_t ordersBefore = sandbox().withdrawals(user).size();
        order(true);
        // Its commit lets it go with the next frame, which a kill forestalls.
        wait(1.0 / 60);
        // From here to the kill no frame runs, so neither these two orders nor the new "lastRun"
        // may get out.
        order(false);
        order(true);
        setStr("lastRun", isKilled ? "killed" : "played on");
        if (isKilled) {
            kill();
            startAtHome();
        } else {
            wait(0.5);
        }
        // Played on, all three orders arrive: the one before the short wait and the two after it.
        // Killed, none does, not even the first, which already had its frame to commit in.
        EXPECT_EQ(sandbox().withdrawals(user).size(), ordersBefore + (isKilled ? 0 : 3));
        EXPECT_EQ(saved("lastRun"), "played on");
    }
}

// The dialog has a callback on its OK button, and the layer opened after it must catch the tap. An
// empty list of callbacks in the journal proves that the tap did not get through.
TEST_F(DriverTest, ACurtainOpenedByNameCoversTheDialogs) {
    startAtHome();
    open("AlertDialog", {{"okCallBack", callback("ok")}});
    open("TranslateLayer", {{"way", "out"}});
    tap("AlertDialog", "Button_ok");
    EXPECT_THAT(journalOf("callback", "name"), testing::IsEmpty());
}

}  // namespace
}  // namespace qm
