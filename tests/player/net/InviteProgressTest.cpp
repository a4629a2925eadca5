/*
 * A friend's progress report waits until it can go under the friend's own session, and outlasts
 * failures, crashes and logins to another account until a reply takes it. The tests play both
 * sides on one device: putting back the friend's saved login returns to that account, and the
 * inviter's list shows what the server recorded.
 */
#include "player/net/InviteRewardsTest.h"

namespace qm {
namespace {

TEST_F(InviteRewardsTest, AProgressReportMadeWhileALoginChangesTheSessionWaitsForTheAccountOfTheLastMerge) {
    joinAsAFriend();
    const std::string friendsLogin = save().getUserLoginInfo();
    // A login under way has saved another session's cookie; the game played is still the friend's.
    save().saveUserCookie("session=of-a-login-under-way;");
    exchanges.clear();
    book().sendShareTaskProgress({{"progress", 30}, {"max", 30}});
    frame();
    EXPECT_TRUE(sent("POST", kProgress).empty());

    backToTheInviter();
    EXPECT_TRUE(sent("POST", kProgress).empty()) << "never under another account";
    // With the friend's login put back, login() ends under the account that owns the report, and
    // this releases it.
    save().saveUserLoginInfo(friendsLogin);
    login();
    EXPECT_EQ(sent("POST", kProgress).size(), 1u);
    backToTheInviter();
    EXPECT_EQ(list()["data"][friends]["invitee_task_extra"]["progress"], 30);
}

TEST_F(InviteRewardsTest, AProgressReportIsSentOnlyUnderItsOwnAccountUntilTaken) {
    struct Case {
        const char* name;
        HttpInterception failure;
        Restart restart;
    };
    const Case cases[] = {
        {"500", HttpInterception::answer(500), Restart::kNone},
        {"no reply", HttpInterception::refuse(), Restart::kCrash},
        {"a refusal inside a 200", HttpInterception::answer(200, R"({"code":404})"), Restart::kCrash},
        {"a failing code as text inside a 200", HttpInterception::answer(200, R"({"code":"E500","msg":"db"})"),
         Restart::kNone},
    };
    for (const auto& [name, failure, restart] : cases) {
        SCOPED_TRACE(name);
        joinAsAFriend();
        const std::string friendsLogin = save().getUserLoginInfo();
        exchanges.clear();
        intercept(kProgress, failure);
        // 28 leaves at once, and 30 replaces the waiting 29 and goes when 28 has failed. It fails
        // as well and stays owed.
        book().sendShareTaskProgress({{"progress", 28}, {"max", 30}});
        book().sendShareTaskProgress({{"progress", 29}, {"max", 30}});
        book().sendShareTaskProgress({{"progress", 30}, {"max", 30}});
        frame();
        EXPECT_EQ(sent("POST", kProgress).size(), 2u) << "only the newest waits for the one under way";
        // After a crash, only what was saved of the report can still be sent.
        if (restart == Restart::kCrash) crash();
        run->http.setInterceptor({});
        exchanges.clear();

        // The inviter signs in on this device: nothing of the friend's goes under that account.
        backToTheInviter();
        EXPECT_TRUE(sent("POST", kProgress).empty());

        save().saveUserLoginInfo(friendsLogin);
        login();
        // The second login shows that a report once taken is dropped: a repeat would make the
        // count two.
        login();
        ASSERT_EQ(sent("POST", kProgress).size(), 1u) << "sent once it is taken";
        EXPECT_EQ(sent("POST", kProgress)[0].decodedRequest(), Value(Table{{"progress", 30}, {"max", 30}}));
        backToTheInviter();
        EXPECT_EQ(list()["data"][friends]["invitee_task_extra"]["progress"], 30);
    }
}

TEST_F(InviteRewardsTest, AProgressReportIsTakenByA200ThatRefusesNothing) {
    joinAsAFriend();
    exchanges.clear();
    // The server records the progress but answers with a bare OK, which holds no code that
    // refuses, so the login below must not send the report again.
    intercept(kProgress, HttpInterception::actThenAnswer(200, "OK"));
    book().sendShareTaskProgress({{"progress", 30}, {"max", 30}});
    frame();
    run->http.setInterceptor({});
    login();
    EXPECT_EQ(sent("POST", kProgress).size(), 1u);
}

}  // namespace
}  // namespace qm
