#include <fmt/format.h>

#include <filesystem>

#include "base/Json.h"
#include "base/Strings.h"
#include "engine/io/HttpClient.h"
#include "player/net/AccountClient.h"
#include "player/save/SaveManager.h"
#include "sandbox/Sandbox.h"
#include "screens/share/FriendViews.h"
#include "screens/share/ShareRows.h"
#include "support/game/LevelTest.h"

namespace qm {
namespace {

constexpr char kScreen[] = "ShareTaskUILayer";

TEST(FriendMission, IsCompleteOnlyAtARealMaximum) {
    EXPECT_FALSE(FriendMission::of({}).isComplete);
    EXPECT_FALSE(FriendMission::of(Table{{"max", 0}}).isComplete);
    EXPECT_FALSE(FriendMission::of(Table{{"progress", 29}}).isComplete);
    const FriendMission beyond = FriendMission::of(Table{{"progress", 45}});
    EXPECT_TRUE(beyond.isComplete);
    EXPECT_EQ(beyond.progress, 30);
}

class ShareTest : public LevelTest {
protected:
    void startInCashMode() {
        setHost({{"getLoadingResultOK", 1}});
        startAtHome();
        // The first money ever would open the cash-out screen over the one under test, and five dollars the rating.
        SaveManager::getInstance().setFirstGetMoney();
        SaveManager::getInstance().setIsOpenEvaluate(1);
    }

    /// Another device installs the game with this player's invitation, and completes the extra mission. The player
    /// comes back to the home screen, which asks for the invitations too.
    void letAFriendJoin(std::optional<HttpInterception> firstReport = {}, bool cashMode = true) {
        cashMode ? startInCashMode() : startAtHome();
        const std::string code = std::to_string(sandbox().userIds().front());
        quit();

        // The friend's game is served from this player's database.
        const TempDir friendsFolder;
        const DriverOptions own = options;
        const std::string database = own.game.dataFolder + "sandbox.db";
        std::filesystem::copy(database, friendsFolder.path());
        options.game.dataFolder = friendsFolder.path();
        setHost({{"getInviteFriendsCode", code}});
        startAtHome();
        AccountClient::getInstance().sendShareTaskProgress({{"progress", 30}, {"max", 30}});
        wait(0.1);
        quit();
        std::filesystem::rename(friendsFolder.path() + "sandbox.db", database);
        options = own;
        driver();
        if (firstReport) interfere("/qv/inviter/reward/money", *firstReport);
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

    struct FriendsRow {
        std::string row;  ///< The path of its widgets, ending in "/".
        double moneyBefore;
        double claimable;
    };

    /// In a new run, a new friend who has completed the extra mission joins, and the share screen shows its row.
    FriendsRow visitANewFriendsRow() {
        if (isOpen("LoginTopEntry")) quit();
        letAFriendJoin();
        tap("ShareRewardDialog", "Button_Get");
        wait(0.5);
        const double before = balance("UserMoney");
        visit();
        const std::string row = fmt::format("Panel_Invite/row_{}/", sandbox().userIds().size() - 1);
        return {row, before, parseNumber(textOf(kScreen, row + "Button_Action").substr(4)).asNumber()};
    }

    /// Each claim under that failure, with a restart or not, for a new friend. The invitation list that the screen asks
    /// for after the claim's reply fails alike, so the claim waits until a later visit. The rows below the third are
    /// out of sight, so a test takes three at most.
    void claimUnder(const std::vector<std::pair<HttpInterception, bool>>& cases) {
        for (const auto& [interception, restarts] : cases) {
            SCOPED_TRACE(fmt::format("{} {}", interception.reply->status, interception.reply->body));
            const auto [row, before, claimed] = visitANewFriendsRow();
            ASSERT_GT(claimed, 0);
            interfere("/qv/inviter/reward2/", interception);
            tap(kScreen, row + "Button_Action");
            tap(kScreen, row + "Button_Action");
            wait(0.5);
            EXPECT_EQ(balance("UserMoney"), before);
            EXPECT_FALSE(isVisible(kScreen, row + "Button_Complete"));
            EXPECT_FALSE(widget(kScreen, row + "Button_Action")["enabled"].asBool()) << "the claim waits";
            HttpClient::getInstance().setInterceptor({});
            leave();
            if (restarts) {
                quit();
                startInCashMode();
            }

            visit();
            const bool reachedTheBackend = interception.reachesServer;
            EXPECT_EQ(isVisible(kScreen, row + "Button_Complete"), reachedTheBackend);
            if (!reachedTheBackend) {
                EXPECT_TRUE(widget(kScreen, row + "Button_Action")["enabled"].asBool());
                tap(kScreen, row + "Button_Action");
            }
            wait(0.5);
            EXPECT_EQ(balance("UserMoney"), before + claimed);
            EXPECT_TRUE(isVisible(kScreen, row + "Button_Complete"));
            EXPECT_EQ(textOf(kScreen, "Text_Top_Money"), fmt::format("$ {:.2f}", balance("UserMoney")));
            leave();
        }
    }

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

    tap(kScreen, "Button_Action");
    wait(0.5);
    const double both = balance("UserMoney");
    EXPECT_GT(both, first);
    EXPECT_TRUE(isVisible(kScreen, "Button_Complete"));

    tap(kScreen, "Button_Leaderboard_Action");
    EXPECT_TRUE(isVisible(kScreen, "Panel_Leaderboard/row_2/head"));
    leave();
    visit();
    EXPECT_FALSE(isOpen("ShareRewardDialog"));
    EXPECT_EQ(balance("UserMoney"), both);
}

TEST_F(ShareTest, AFriendPaysInDiamondModeToo) {
    letAFriendJoin({}, false);
    EXPECT_FALSE(isVisible("LoginTopEntry", "moneyPic"));
    EXPECT_GT(balance("UserMoney"), 0);
}

TEST_F(ShareTest, MoneyWaitsForItsReportAndAReportUnderWayIsNotRepeated) {
    letAFriendJoin(HttpInterception::answer(500));
    EXPECT_EQ(balance("UserMoney"), 0);
    tap("ShareRewardDialog", "Button_Close");
    wait(0.5);

    interfere("/qv/inviter/reward/money", {HttpReply{200, R"({"code":200})"}, false, 10});
    visit();
    const std::string promised = textOf("ShareRewardDialog", "Text_Money");
    leave();
    visit();
    EXPECT_FALSE(isOpen("ShareRewardDialog"));
    leave();
    wait(10);
    EXPECT_EQ("$" + numberText(balance("UserMoney")), promised);
}

TEST_F(ShareTest, AReportWithoutAnAnswerPaysOnceWhenTheNextListTells) {
    struct Case {
        const char* failure;
        HttpInterception interception;
        bool reachesTheBackend;
    };
    const Case cases[] = {
        {"lost", HttpInterception::loseReply(), true},
        {"garbage", HttpInterception::actThenAnswer(200, "\x13\xfe<html"), true},
        {"never sent", HttpInterception::refuse(), false},
    };
    for (const bool restarts : {false, true}) {
        for (const auto& [failure, interception, reachesTheBackend] : cases) {
            SCOPED_TRACE(fmt::format("{}, restarting {}", failure, restarts));
            const double before = isOpen("LoginTopEntry") ? balance("UserMoney") : 0;
            if (isOpen("LoginTopEntry")) quit();
            letAFriendJoin(interception);
            const std::string promised = textOf("ShareRewardDialog", "Text_Money");
            EXPECT_EQ(balance("UserMoney"), before);
            tap("ShareRewardDialog", "Button_Close");
            wait(0.5);
            HttpClient::getInstance().setInterceptor({});
            // The home screen asks for the list too.
            if (restarts) {
                quit();
                startInCashMode();
                wait(0.6);
            } else {
                visit();
            }

            // A friend whom the backend never heard of is reported again, for an amount drawn again.
            EXPECT_EQ(isOpen("ShareRewardDialog"), !reachesTheBackend);
            const std::string paid = reachesTheBackend ? promised : textOf("ShareRewardDialog", "Text_Money");
            EXPECT_EQ("$" + numberText(balance("UserMoney") - before), paid);
            if (!reachesTheBackend) tap("ShareRewardDialog", "Button_Get");
            wait(0.5);
            if (!restarts) leave();
            visit();
            EXPECT_FALSE(isOpen("ShareRewardDialog"));
            EXPECT_EQ("$" + numberText(balance("UserMoney") - before), paid);
            EXPECT_EQ(textOf(kScreen, "Text_Top_Money"), fmt::format("$ {:.2f}", balance("UserMoney")));
            leave();
        }
    }
}

TEST_F(ShareTest, AnExtraClaimWithoutAnAnswerWaitsAndIsCollectedOnceWhenTheNextListTells) {
    claimUnder({
        {HttpInterception::loseReply(), false},
        {HttpInterception::actThenAnswer(200, "\x13\xfe<html"), true},
        {HttpInterception::refuse(), true},
    });
}

TEST_F(ShareTest, AnExtraClaimPaidAndThenAnsweredWithAnErrorIsCollectedOnceWhenTheNextListTells) {
    claimUnder({
        {HttpInterception::actThenAnswer(500, "Internal Server Error"), false},
        {HttpInterception::actThenAnswer(503), true},
        {HttpInterception::actThenAnswer(409, R"({"code":409})"), false},
    });
}

TEST_F(ShareTest, AnExtraClaimRefusedInsideA200WaitsAndMayBeMadeAgain) {
    claimUnder({
        {HttpInterception::answer(200, R"({"code":500})"), false},
        {HttpInterception::answer(200, R"({"code":500})"), true},
    });
}

TEST_F(ShareTest, AnExtraClaimAnsweredWithoutAnAcceptanceIsSettledByTheListAskedRightAfter) {
    for (const bool isPaid : {true, false}) {
        SCOPED_TRACE(isPaid);
        const auto [row, before, claimed] = visitANewFriendsRow();
        interfere("/qv/inviter/reward2/money",
                  isPaid ? HttpInterception::actThenAnswer(500) : HttpInterception::answer(200, R"({"code":500})"));
        tap(kScreen, row + "Button_Action");
        wait(0.5);
        EXPECT_EQ(balance("UserMoney"), before + (isPaid ? claimed : 0));
        EXPECT_EQ(isVisible(kScreen, row + "Button_Complete"), isPaid);
        if (!isPaid) {
            EXPECT_TRUE(widget(kScreen, row + "Button_Action")["enabled"].asBool()) << "unpaid, it may be made again";
        }
        HttpClient::getInstance().setInterceptor({});
        leave();
    }
}

TEST_F(ShareTest, AListThatLagsBehindAnAcceptedReportPaysNobodyAgain) {
    startInCashMode();
    interfere("/qv/inviter/",
              HttpInterception::answer(200, R"({"code": 200, "data": [{"id": 7, "inviter_coin": 0}]})"));
    visit();
    EXPECT_EQ(state()["dialogs"], Table::list({"ShareRewardDialog"}));
    EXPECT_EQ(textOf("ShareRewardDialog", "Text_Money"), "$" + numberText(balance("UserMoney")));
}

TEST_F(ShareTest, ADownloadThatIsNoPictureKeepsTheDefaultIconAndIsTriedAgain) {
    startInCashMode();
    interfere("/users/", HttpInterception::answer(200, "<html>Sign in to this network</html>"));
    for (const bool hasPicture : {false, true}) {
        visit();
        tap(kScreen, "Button_Leaderboard_Action");
        EXPECT_EQ(isVisible(kScreen, "Panel_Leaderboard/Image_Icon"), !hasPicture);
        leave();
        HttpClient::getInstance().setInterceptor({});
    }
}

TEST_F(ShareTest, NonsenseFromTheBackendBreaksNothing) {
    startInCashMode();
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
    EXPECT_FALSE(isVisible(kScreen, "Text_Top_Money"));
    EXPECT_EQ(balance("UserMoney"), 0);
    leave();
}

TEST_F(ShareTest, EnteredFromALevelItLeadsBackIntoItOnce) {
    startInCashMode();
    run("session", {{"kind", "kShare"}, {"args", Table{{"shareReturnType", 4}}}});
    wait(0.5);
    EXPECT_TRUE(isVisible(kScreen, "Text_Empty"));
    clearJournal();
    back();
    back();
    waitForLevel();
    EXPECT_EQ(level()["id"], 100101);
    EXPECT_EQ(std::ranges::count(journalOf("host", "call"), "trackSection"), 1);
}

TEST_F(ShareTest, TheFriendLayoutsHoldWhatTheirBindersName) {
    startAtHome();
    FriendDialogViewCsb{loadLayout("FriendDialogView.csb").get()};
    FriendHeaderItemNodeCsb{loadLayout("FriendHeaderItemNode.csb").get()};
    FriendInfoItemNodeCsb{loadLayout("FriendInfoItemNode.csb").get()};
    FriendInviteItemNodeCsb{loadLayout("FriendInviteItemNode.csb").get()};
}

}  // namespace
}  // namespace qm
