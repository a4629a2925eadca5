/*
 * Follows the reward for invited friends from the home screen to the share screen, against a
 * sandbox backend whose answers an interceptor can lose, spoil, delay or replace. A friend brings
 * two payments: a first reward, which the game reports by itself and shows in ShareRewardDialog,
 * and an extra one, claimed on the friend's row. A request whose outcome is unknown stays in doubt
 * until a list shows it paid or kDoubtSeconds pass. The tests break off at such points and check
 * that the balance grows exactly once, by the amount first shown.
 */
#include <fmt/format.h>

#include <filesystem>

#include "base/Json.h"
#include "base/Strings.h"
#include "engine/io/HttpClient.h"
#include "player/money/FailureRules.h"
#include "player/money/MoneyLedger.h"
#include "player/net/AccountRequests.h"
#include "player/save/SaveManager.h"
#include "player/user/FacebookAccount.h"
#include "sandbox/Sandbox.h"
#include "screens/share/FriendViews.h"
#include "screens/share/ShareRows.h"
#include "support/game/LevelTest.h"

namespace qm {
namespace {

constexpr char kScreen[] = "ShareTaskUILayer";

class ShareTest : public LevelTest {
protected:
    // Cash mode is an answer of the host and has to be in place before the start.
    void startInCashMode() {
        setHost({{"getLoadingResultOK", 1}});
        startAtHome();
        // The first money ever would open the cash-out screen over the one under test, and five dollars the rating.
        SaveManager::getInstance().setFirstGetMoney();
        SaveManager::getInstance().setIsOpenEvaluate(1);
    }

    /// Another device installs the game with this player's invitation, and completes the extra mission. The player
    /// comes back to the home screen, which asks for the invitations too.
    void letAFriendJoin(std::optional<HttpInterception> firstReport = {}, bool cashMode = true,
                        const char* reportPath = "/qv/inviter/reward/money") {
        cashMode ? startInCashMode() : startAtHome();
        // The first run exists only to register the player, whose ID is the invitation code. It
        // must end before its database is copied.
        const std::string code = std::to_string(sandbox().userIds().front());
        quit();

        // The friend's game is served from this player's database.
        const TempDir friendsFolder;
        const DriverOptions own = options;
        const std::string database = own.game.dataFolder + "sandbox.db";
        // Only the database goes along. Without the player's saved values, the friend's game
        // starts as a new device and registers a new user.
        std::filesystem::copy(database, friendsFolder.path());
        options.game.dataFolder = friendsFolder.path();
        setHost({{"getInviteFriendsCode", code}});
        startAtHome();
        // 30 of 30 completes the extra mission, which makes the second reward claimable for the
        // player.
        MoneyLedger::getInstance().invitations().sendShareTaskProgress({{"progress", 30}, {"max", 30}});
        wait(0.1);
        // The friend's game has to let go of the database before the file moves back over the
        // player's own, now with both users in it.
        quit();
        std::filesystem::rename(friendsFolder.path() + "sandbox.db", database);
        // Restored before the driver starts again, or the player would come back in the friend's
        // folder.
        options = own;
        driver();
        // In place before the home screen opens, because that screen asks for the invitations and
        // reports a new friend right away.
        if (firstReport) interfere(reportPath, *firstReport);
        cashMode ? startInCashMode() : startAtHome();
        wait(0.6);
    }

    void visit() {
        tap("LoginTopEntry", "shareBtn");
        waitFor(kScreen);
        wait(0.6);
    }

    void leave() {
        back();
        waitFor("LoginTopEntry");
    }

    // What a test needs to know about a friend's row before it touches it: where it is, the
    // balance with the first reward already in it, and the amount its button offers.
    struct FriendsRow {
        std::string row;  ///< The path of its widgets, ending in "/".
        double moneyBefore;
        double claimable;
    };

    /// In a new run, a new friend who has completed the extra mission joins, and the share screen shows its row.
    FriendsRow visitANewFriendsRow() {
        if (isOpen("LoginTopEntry")) quit();
        letAFriendJoin();
        // Takes the first reward, so that the balance read next differs from later ones only by
        // the extra claim.
        tap("ShareRewardDialog", "Button_Get");
        wait(0.5);
        const double before = balance("UserMoney");
        visit();
        // The player is among the users but not among the rows: two users make row_1.
        const std::string row = fmt::format("Panel_Invite/row_{}/", sandbox().userIds().size() - 1);
        // The button's text has four characters in front of the amount.
        return {row, before, parseNumber(textOf(kScreen, row + "Button_Action").substr(4)).asNumber()};
    }

    /// The rows of the invitations tab.
    int invitationRows() {
        int rows = 0;
        for (const Value& entry : run("tree", {{"screen", kScreen}})["widgets"].asTable().items()) {
            // The leaderboard names its rows in the same way, so hidden ones must not count. Each
            // match adds 1.
            rows += entry["name"].asText().starts_with("row_") && entry["visible"].asBool();
        }
        return rows;
    }

    // One interceptor is set at a time, so a call replaces the one before. The path is a prefix:
    // "/qv/inviter/" covers lists, reports and claims, while "/qv/inviter/reward/money" leaves
    // reward2 alone. Other requests pass untouched.
    static void interfere(std::string path, HttpInterception interception) {
        HttpClient::getInstance().setInterceptor([=](const HttpRequest& request) {
            return request.path().starts_with(path) ? interception : HttpInterception();
        });
    }
};

TEST_F(ShareTest, AFriendPaysBothRewardsOnceAndShowsInBothListsWithAPicture) {
    letAFriendJoin();
    const double first = balance("UserMoney");
    EXPECT_GT(first, 0);
    EXPECT_EQ(textOf("ShareRewardDialog", "Text_Money"), "$" + numberText(first));
    tap("ShareRewardDialog", "Button_Get");
    wait(0.5);
    visit();
    EXPECT_EQ(textOf(kScreen, "Text_Invite"), "Invite Friends (1/10)");
    EXPECT_EQ(textOf(kScreen, "Panel_Invite/Text_Progress"), "ID:10002\n(30/30)");
    EXPECT_TRUE(isVisible(kScreen, "Panel_Invite/head"));

    // Claims the extra reward, which adds to the first one already in the balance.
    tap(kScreen, "Button_Action");
    wait(0.5);
    const double both = balance("UserMoney");
    EXPECT_GT(both, first);
    EXPECT_TRUE(isVisible(kScreen, "Button_Complete"));

    tap(kScreen, "Button_Leaderboard_Action");
    EXPECT_TRUE(isVisible(kScreen, "Panel_Leaderboard/row_2/head"));
    leave();
    visit();
    // A second visit reads the list again and must find nothing left to pay.
    EXPECT_FALSE(isOpen("ShareRewardDialog"));
    EXPECT_EQ(balance("UserMoney"), both);
    leave();

    // A list that lags behind both payments shows them paid all the same.
    interfere("/qv/inviter/reward2/test", HttpInterception::answer(200, R"({"data":[{"id":1,"invitee_id":10002,
        "inviter_coin":0,"inviter_reward_extra":0,"invitee_task_extra":{"max":30,"progress":30}}]})"));
    visit();
    EXPECT_FALSE(isOpen("ShareRewardDialog"));
    EXPECT_TRUE(isVisible(kScreen, "Button_Complete"));
    EXPECT_EQ(balance("UserMoney"), both);
}

TEST_F(ShareTest, AFriendPaysInDiamondModeToo) {
    // No interception, and a start without the host's answer for cash mode.
    letAFriendJoin({}, false);
    EXPECT_FALSE(isVisible("LoginTopEntry", "moneyPic"));
    EXPECT_GT(balance("UserMoney"), 0);
}

TEST_F(ShareTest, MoneyWaitsForItsReportAndAReportUnderWayIsNotRepeated) {
    // The backend refuses the report with a 500, so the friend stays unpaid there while the dialog
    // already names a sum.
    letAFriendJoin(HttpInterception::answer(500));
    EXPECT_EQ(balance("UserMoney"), 0);
    const std::string promised = textOf("ShareRewardDialog", "Text_Money");
    tap("ShareRewardDialog", "Button_Close");
    wait(0.5);

    // Unanswered, it waits a minute before a list may tell that the backend has not paid.
    visit();
    EXPECT_FALSE(isOpen("ShareRewardDialog"));
    // The repeated report will succeed, but its answer takes 10 seconds, which leaves time to
    // leave and return while it is under way.
    interfere("/qv/inviter/reward/money", {HttpReply{200, R"({"code":200})"}, false, 10});
    wait(kDoubtSeconds);
    EXPECT_EQ(textOf("ShareRewardDialog", "Text_Money"), promised) << "the friend is reported for what was promised";
    tap("ShareRewardDialog", "Button_Get");
    leave();
    visit();
    // The list still shows the friend unpaid, but the pending report keeps a third one from being
    // sent.
    EXPECT_FALSE(isOpen("ShareRewardDialog"));
    leave();
    wait(10);
    EXPECT_EQ("$" + numberText(balance("UserMoney")), promised);
}

TEST_F(ShareTest, AReportWithoutAnAnswerPaysOnceWhatWasPromised) {
    // One way for a report to go wrong, with or without a kill afterwards. The last field tells
    // whether the backend never got it, so that it must be sent again.
    struct Case {
        const char* failure;
        HttpInterception interception;
        bool kills;
        bool reportedAgainAfterAMinute;
    };
    const Case cases[] = {
        {"lost", HttpInterception::loseReply(), false, false},
        {"garbage", HttpInterception::actThenAnswer(200, "\x13\xfe<html"), true, false},
        {"never sent", HttpInterception::refuse(), false, true},
        {"never sent", HttpInterception::refuse(), true, true},
    };
    for (const auto& [failure, interception, kills, reportedAgain] : cases) {
        SCOPED_TRACE(fmt::format("{}, killed {}", failure, kills));
        // The cases share one account, and each adds a new friend. What earlier cases paid is
        // subtracted, so every case is measured by itself.
        const double before = isOpen("LoginTopEntry") ? balance("UserMoney") : 0;
        if (isOpen("LoginTopEntry")) quit();
        letAFriendJoin(interception);
        const std::string promised = textOf("ShareRewardDialog", "Text_Money");
        EXPECT_EQ(balance("UserMoney"), before);
        tap("ShareRewardDialog", "Button_Close");
        wait(0.5);
        // From here on the backend answers truthfully, and only the first report stays unsettled.
        HttpClient::getInstance().setInterceptor({});
        if (kills) {
            kill();
            startInCashMode();
            wait(0.6);
        }

        // The share screen's list tells at once what the backend paid, and only after a minute what it did not.
        visit();
        EXPECT_FALSE(isOpen("ShareRewardDialog"));
        wait(kDoubtSeconds);
        // A lost or garbled reply came after the backend had paid, so the list settles it without
        // a second report. A report never sent can be told only by the minute running out.
        EXPECT_EQ(isOpen("ShareRewardDialog"), reportedAgain);
        if (reportedAgain) {
            EXPECT_EQ(textOf("ShareRewardDialog", "Text_Money"), promised);
            tap("ShareRewardDialog", "Button_Get");
        }
        wait(0.5);
        EXPECT_EQ("$" + numberText(balance("UserMoney") - before), promised);
        // The screen asks for its lists again once a report is accepted.
        if (reportedAgain) {
            EXPECT_EQ(textOf(kScreen, "Text_Top_Money"), fmt::format("$ {:.2f}", balance("UserMoney")));
        }
        leave();
        // Yet another list must neither open the dialog nor change the sum.
        visit();
        EXPECT_FALSE(isOpen("ShareRewardDialog"));
        EXPECT_EQ("$" + numberText(balance("UserMoney") - before), promised);
        EXPECT_EQ(textOf(kScreen, "Text_Top_Money"), fmt::format("$ {:.2f}", balance("UserMoney")));
        leave();
    }
}

TEST_F(ShareTest, OpenAcrossASwitchToAnotherAccountTheRowsOfTheEarlierOneClaimNothing) {
    const auto [row, before, claimed] = visitANewFriendsRow();
    ASSERT_TRUE(widget(kScreen, row + "Button_Action")["enabled"].asBool());
    // Another phone has made a Facebook account of this identity, and the player signs in to it here.
    const Owner owner;
    // Sent past the game's own session, with another device's ID, so that the identity already has
    // an account when the player signs in with it.
    HttpRequest login = anonymousRequest("POST", "/qv/auth/test", packageName());
    login.body = R"({"openid":"fb-robin","token":"t","device_id":"another phone","country":"US","platform":1})";
    HttpClient::getInstance().send(std::move(login), owner);
    wait(0.5);
    setHost({{"getFacebookID", R"({"openid":"fb-robin","token":"t","pl_name":"Robin"})"}});
    clearJournal();
    ASSERT_TRUE(loginAccountWithFacebook([] {}));
    // Checked without any wait in between: the rows must stop claiming before the session changes,
    // not after the new list arrives.
    EXPECT_FALSE(widget(kScreen, row + "Button_Action")["enabled"].asBool()) << "at once, as the switch begins";
    tap(kScreen, row + "Button_Action");
    wait(1);
    // Without a real change of account, the checks below would prove nothing.
    ASSERT_NE(MoneyLedger::getInstance().session().account(), std::to_string(sandbox().userIds().front()));

    // The screen shows the list of the account that holds the session now, which has no invitation.
    for (const Value& exchange : journal("http")) EXPECT_NE(exchange["path"], "/qv/inviter/reward2/money/test");
    EXPECT_EQ(invitationRows(), 0);
    EXPECT_EQ(textOf(kScreen, "Text_Invite"), "Invite Friends (0/10)");
}

/// How a switch of account that began as the share screen opened ends.
struct SwitchEnd {
    const char* name;
    HttpInterception login;  ///< What the switch's login meets, 3 s late.
};

// Lets GoogleTest show the name in its messages. It is found by the type's namespace, so it must
// stay in the same one.
void PrintTo(const SwitchEnd& end, std::ostream* out) { *out << end.name; }

class ShareInsideASwitchTest : public ShareTest, public testing::WithParamInterface<SwitchEnd> {};

TEST_P(ShareInsideASwitchTest, TheScreenOpenedShowsItsRowsAndPaysOnceTheSwitchEnds) {
    // The home screen reads no list, so the friend is still to be paid when the screen opens.
    letAFriendJoin(HttpInterception::refuse(), true, "/qv/inviter/reward2/test");
    ASSERT_FALSE(isOpen("ShareRewardDialog"));
    const double before = balance("UserMoney");
    // A new Facebook identity, which joins the device's account once its login is whole.
    interfere("/qv/auth/test", GetParam().login);
    setHost({{"getFacebookID", R"({"openid":"fb-new","token":"t","pl_name":"Robin"})"}});
    ASSERT_TRUE(loginAccountWithFacebook([] {}));
    wait(0.3);
    visit();
    // The login is held back for 3 seconds, so at this point the session belongs to no account and
    // the screen has no rows to show.
    ASSERT_FALSE(MoneyLedger::getInstance().session().account()) << "the switch is under way";
    EXPECT_EQ(invitationRows(), 0);

    clearJournal();
    wait(3);
    // Both ends lead back to the device's account: a whole login joins the new identity to it, and
    // a failed one leaves it as it was.
    EXPECT_EQ(MoneyLedger::getInstance().session().account(), std::to_string(sandbox().userIds().front()));
    // The list that the screen asked as it opened, once; the report of the friend paid then asks it again.
    int listsBeforeTheReport = 0;
    for (const Value& exchange : journal("http")) {
        // Stops at the first report, since its acceptance brings another list that would spoil the
        // count.
        if (exchange["path"] == "/qv/inviter/reward/money/test") break;
        listsBeforeTheReport += exchange["path"] == "/qv/inviter/reward2/test";
    }
    EXPECT_EQ(listsBeforeTheReport, 1);
    EXPECT_EQ(textOf(kScreen, "Text_Invite"), "Invite Friends (1/10)");
    EXPECT_EQ(invitationRows(), 1);
    ASSERT_TRUE(isOpen("ShareRewardDialog")) << "the friend is paid";
    EXPECT_GT(balance("UserMoney"), before);
}

// The names become part of the test names and so must consist of letters and digits.
INSTANTIATE_TEST_SUITE_P(Ends, ShareInsideASwitchTest,
                         testing::Values(SwitchEnd{"Whole", HttpInterception::delay(3)},
                                         SwitchEnd{"Failed", {HttpReply{.error = "refused"}, false, 3}}),
                         [](const auto& info) { return std::string(info.param.name); });

/// What becomes of an extra claim tapped on the screen, in one run or across a kill.
struct ClaimFault {
    // Used in messages only, and not unique: "not paid, no reply" occurs once with a kill and once
    // without.
    const char* name;
    HttpInterception claim;  ///< What the claim meets.
    bool kills;              ///< The game is killed half a second after the tap, and the screen visited again.
    bool collectedAtOnce;    ///< Once the list that the screen asks for right after the reply has come.
    // False in all ten cases: right after the tap the claim is either collected or in doubt, and a
    // button in doubt must stay disabled lest it claim twice.
    bool claimableAtOnce;
    bool claimableAfterAMinute;  ///< With the screen left open.
};

void PrintTo(const ClaimFault& fault, std::ostream* out) { *out << fault.name; }

// Adds the parameter and nothing else, so that the claim tests share the helpers above.
class ShareClaimTest : public ShareTest, public testing::WithParamInterface<ClaimFault> {};

TEST_P(ShareClaimTest, IsCollectedOnceForTheAmountFirstClaimed) {
    const ClaimFault& fault = GetParam();
    const auto [row, before, claimed] = visitANewFriendsRow();
    ASSERT_GT(claimed, 0);
    // Catches the claim but neither the report of the friend nor the lists.
    interfere("/qv/inviter/reward2/money", fault.claim);
    tap(kScreen, row + "Button_Action");
    wait(0.5);
    // The list asked next is genuine, so it can show whether the claim was paid. A claim already
    // on its way keeps its fate.
    HttpClient::getInstance().setInterceptor({});
    if (fault.kills) {
        kill();
        startInCashMode();
        visit();
    }
    // Where the backend has paid, the list proves it at once, whatever the reply was.
    EXPECT_EQ(isVisible(kScreen, row + "Button_Complete"), fault.collectedAtOnce);
    EXPECT_EQ(widget(kScreen, row + "Button_Action")["enabled"].asBool(), fault.claimableAtOnce);

    // Where it has not, the list proves nothing yet, and the row becomes claimable again only when
    // the doubt runs out.
    wait(kDoubtSeconds);
    EXPECT_EQ(widget(kScreen, row + "Button_Action")["enabled"].asBool(), fault.claimableAfterAMinute);
    if (fault.claimableAfterAMinute) {
        // The second attempt must offer the amount of the first, not a newly worked out one.
        EXPECT_EQ(parseNumber(textOf(kScreen, row + "Button_Action").substr(4)).asNumber(), claimed);
        tap(kScreen, row + "Button_Action");
        wait(0.5);
    }
    EXPECT_TRUE(isVisible(kScreen, row + "Button_Complete"));
    // Holds for all the cases, whether they took one claim or two.
    EXPECT_EQ(balance("UserMoney"), before + claimed);
    EXPECT_EQ(textOf(kScreen, "Text_Top_Money"), fmt::format("$ {:.2f}", balance("UserMoney")));
}

// The ten cases pair what the backend did with what the game heard. A 200 counts as a failure if
// its code is 500 or 0, while an error status may hide a payment. The names contain spaces and
// repeat, so the tests are numbered by index.
INSTANTIATE_TEST_SUITE_P(
    Faults, ShareClaimTest,
    testing::Values(ClaimFault{"paid, then 500", HttpInterception::actThenAnswer(500, "Internal Server Error"), false,
                               true, false, false},
                    ClaimFault{"paid, then 503", HttpInterception::actThenAnswer(503), true, true, false, false},
                    ClaimFault{"paid, then 409", HttpInterception::actThenAnswer(409, R"({"code":409})"), false, true,
                               false, false},
                    ClaimFault{"paid, then garbage", HttpInterception::actThenAnswer(200, "\x13\xfe<html"), true, true,
                               false, false},
                    ClaimFault{"paid, reply lost", HttpInterception::loseReply(), false, true, false, false},
                    ClaimFault{"not paid, a 200 whose code is 500", HttpInterception::answer(200, R"({"code":500})"),
                               false, false, false, true},
                    ClaimFault{"not paid, a 200 whose code is 0", HttpInterception::answer(200, R"({"code":0})"), true,
                               false, false, true},
                    ClaimFault{"not paid, no reply", HttpInterception::refuse(), false, false, false, true},
                    ClaimFault{"not paid, no reply", HttpInterception::refuse(), true, false, false, true},
                    ClaimFault{"killed before its reply", HttpInterception::delay(5), true, true, false, false}),
    [](const testing::TestParamInfo<ClaimFault>& info) { return "Case" + std::to_string(info.index); });

TEST_F(ShareTest, OnlyAnExtraMarkOf1IsCollectedAnyOtherIsClaimableAndAListWithoutDataEmptiesTheTab) {
    startInCashMode();
    // A friend whose first reward is paid and whose mission is complete, so the mark alone decides
    // about the row. A nil mark leaves the key out altogether.
    const auto record = [](int id, const Value& mark) {
        Table row{{"id", id},
                  {"invitee_id", 20000 + id},
                  {"inviter_coin", 1},
                  {"invitee_task_extra", Table{{"progress", 30}, {"max", 30}}}};
        if (!mark.isNil()) row.set("inviter_reward_extra", mark);
        return row;
    };
    struct Row {
        Value mark;
        bool collected;
        bool claimable;
    };
    // The number 1 and the text "1" are the same mark. 0, 2, -1 and no mark at all leave the extra
    // reward to be claimed.
    const Row rows[] = {{1, true, false}, {"1", true, false}, {0, false, true},
                        {2, false, true}, {-1, false, true},  {Value(), false, true}};
    Table list = Table::list();
    for (int id = 1; const Row& row : rows) list.append(record(id++, row.mark));
    std::string listReply = toJson(Table{{"code", 200}, {"data", list}});
    // The list is captured by reference, so changing listReply below changes what the next request
    // gets.
    HttpClient::getInstance().setInterceptor([&](const HttpRequest& request) {
        if (request.path() == "/qv/inviter/reward2/test") return HttpInterception::answer(200, listReply);
        if (request.path() == "/qv/inviter/reward2/money/test") return HttpInterception::answer(200, R"({"code":200})");
        return HttpInterception();
    });
    visit();
    // The records were numbered in the same order, so the first mark belongs to row_1.
    for (int number = 1; const Row& row : rows) {
        const std::string path = fmt::format("Panel_Invite/row_{}/", number++);
        SCOPED_TRACE(path);
        EXPECT_EQ(isVisible(kScreen, path + "Button_Complete"), row.collected);
        EXPECT_EQ(isVisible(kScreen, path + "Button_Action"), !row.collected);
        EXPECT_EQ(widget(kScreen, path + "Button_Action")["enabled"].asBool(), row.claimable);
    }
    EXPECT_FALSE(isVisible(kScreen, "Text_Empty"));
    EXPECT_EQ(invitationRows(), std::size(rows));

    // The claim is accepted, and the list asked after it comes without its rows.
    listReply = R"({"code":200,"inviter_money":3})";
    // Row 3 has the mark 0 and is the first that can be claimed. The accepted claim makes the
    // screen ask for its list again.
    tap(kScreen, "Panel_Invite/row_3/Button_Action");
    wait(0.5);
    EXPECT_TRUE(isVisible(kScreen, "Text_Empty"));
    EXPECT_EQ(invitationRows(), 0);
    EXPECT_EQ(textOf(kScreen, "Text_Invite"), "Invite Friends (0/10)");
}

TEST_F(ShareTest, AListThatLagsBehindAnAcceptedReportPaysNobodyAgain) {
    startInCashMode();
    // One answer serves both report and list: the report is accepted, yet the list keeps calling
    // friend 7 unpaid.
    interfere("/qv/inviter/",
              HttpInterception::answer(200, R"({"code": 200, "data": [{"id": 7, "inviter_coin": 0}]})"));
    visit();
    // Exactly one dialog, and a balance equal to its sum: the stale list caused no second payment.
    EXPECT_EQ(state()["dialogs"], Table::list({"ShareRewardDialog"}));
    EXPECT_EQ(textOf("ShareRewardDialog", "Text_Money"), "$" + numberText(balance("UserMoney")));
}

TEST_F(ShareTest, AListWhoseNumbersAreWrittenAsTextsShowsItsFriendsAndPaysOnlyUpToTheTen) {
    startInCashMode();
    // Nine friends are paid according to re_count, so only one of these two fits under the ten.
    // "0" and "0.00" both mean unpaid.
    interfere("/qv/inviter/", HttpInterception::answer(200, R"({"code":"200","re_count":"9","inviter_money":"3.456",
        "data":[{"id":7,"inviter_coin":"0"},{"id":8,"inviter_coin":"0.00"}]})"));
    visit();
    ASSERT_EQ(state()["dialogs"], Table::list({"ShareRewardDialog"}));
    tap("ShareRewardDialog", "Button_Get");
    wait(0.5);
    EXPECT_EQ(invitationRows(), 2);
    // The text 3.456 is read as a number and rounded to two places.
    EXPECT_EQ(textOf(kScreen, "Text_Top_Money"), "$ 3.46");
    std::vector<Value> reports;
    for (const Value& exchange : journal("http")) {
        if (exchange["path"] == "/qv/inviter/reward/money/test") reports.push_back(exchange["body"]);
    }
    ASSERT_EQ(reports.size(), 1u);
    // The body has one entry per friend, with the ID as its key. The list's first friend takes the
    // last place.
    EXPECT_EQ(reports[0].asTable().size(), 1u) << "the tenth friend only";
    EXPECT_TRUE(reports[0].asTable().has("7"));
}

TEST_F(ShareTest, AListKeyedByPositionWhoseIdsHaveFifteenDigitsPaysBothFriends) {
    startInCashMode();
    // The data is an object here, with its positions as keys and out of order.
    interfere("/qv/inviter/", HttpInterception::answer(200, R"({"code":200,"data":{
        "1":{"id":100000000000002,"invitee_id":100000000000012,"inviter_coin":0},
        "0":{"id":100000000000001,"invitee_id":100000000000011,"inviter_coin":0}}})"));
    visit();
    ASSERT_EQ(state()["dialogs"], Table::list({"ShareRewardDialog"}));
    tap("ShareRewardDialog", "Button_Get");
    wait(0.5);
    EXPECT_EQ(invitationRows(), 2);
    std::vector<Value> reports;
    for (const Value& exchange : journal("http")) {
        if (exchange["path"] == "/qv/inviter/reward/money/test") reports.push_back(exchange["body"]);
    }
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].asTable().size(), 2u);
    // The long IDs must come back digit for digit, neither rounded nor with an exponent.
    EXPECT_TRUE(reports[0].asTable().has("100000000000001"));
    EXPECT_TRUE(reports[0].asTable().has("100000000000002"));
    // Position "0" comes first although it is written second. The 18 characters are "ID:" and the
    // fifteen digits.
    EXPECT_EQ(textOf(kScreen, "Panel_Invite/row_1/Text_Progress").substr(0, 18), "ID:100000000000011");
}

TEST_F(ShareTest, ADownloadThatIsNoPictureKeepsTheDefaultIconAndIsTriedAgain) {
    startInCashMode();
    // The status is 200, so only the content can tell that this is no picture.
    interfere("/users/", HttpInterception::answer(200, "<html>Sign in to this network</html>"));
    for (const bool hasPicture : {false, true}) {
        visit();
        tap(kScreen, "Button_Leaderboard_Action");
        EXPECT_EQ(isVisible(kScreen, "Panel_Leaderboard/Image_Icon"), !hasPicture);
        leave();
        // The second pass downloads for real. It succeeds only if the useless reply of the first
        // was not kept as the picture.
        HttpClient::getInstance().setInterceptor({});
    }
}

TEST_F(ShareTest, NonsenseFromTheBackendBreaksNothing) {
    startInCashMode();
    // A number, a text and a record whose fields have the wrong type or form. Lists and other
    // requests under "/qv/" all get the same answer.
    const Table odd = Table::list({5, "x",
                                   Table{{"id", "../../x"},
                                         {"user_id", "../x"},
                                         {"name", "አ"},
                                         {"value", "much"},
                                         {"invitee_task_extra", 3},
                                         {"inviter_coin", 1},
                                         {"avatar_url", "http://127.0.0.1:1/"}}});
    interfere("/qv/", HttpInterception::answer(200, toJson(Table{{"data", odd}, {"inviter_money", "x"}})));
    visit();
    // The sum is no number, so the label stays hidden instead of showing a made-up amount.
    EXPECT_FALSE(isVisible(kScreen, "Text_Top_Money"));
    EXPECT_EQ(balance("UserMoney"), 0);
    leave();
}

TEST_F(ShareTest, EnteredFromALevelItLeadsBackIntoItOnce) {
    startInCashMode();
    // Goes straight to the share screen with the return type of a level, without passing through
    // one.
    run("session", {{"kind", "kShare"}, {"args", Table{{"shareReturnType", 4}}}});
    wait(0.5);
    EXPECT_TRUE(isVisible(kScreen, "Text_Empty"));
    clearJournal();
    back();
    // A second press during the way back must not enter the level again; the single trackSection
    // below shows that it did not.
    back();
    waitForLevel();
    EXPECT_EQ(level()["id"], 100101);
    EXPECT_EQ(std::ranges::count(journalOf("host", "call"), "trackSection"), 1);
}

// Nothing is compared here: the binders look up their widgets as they are constructed, and the
// test passes if the four of them get through.
TEST_F(ShareTest, TheFriendLayoutsHoldWhatTheirBindersName) {
    startAtHome();
    // The loaded layout is a temporary that lives to the end of the statement, as does the binder
    // that points into it.
    FriendDialogViewCsb{loadLayout("FriendDialogView.csb").get()};
    FriendHeaderItemNodeCsb{loadLayout("FriendHeaderItemNode.csb").get()};
    FriendInfoItemNodeCsb{loadLayout("FriendInfoItemNode.csb").get()};
    FriendInviteItemNodeCsb{loadLayout("FriendInviteItemNode.csb").get()};
}

}  // namespace
}  // namespace qm
