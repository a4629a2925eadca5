/*
 * Drives the invitation book through lost, refused, late and garbled replies, crashes and account
 * switches, and checks that a reward the sandbox backend paid reaches the player's balance once. A
 * typical test invites a friend, spoils the reply to a claim with an interceptor, then asks for
 * the list, which tells the book what was paid. Claims move between kNone, kOpen, kUnpaid and
 * kCredited. Requests and replies advance with frames, so the number of frames between two steps
 * matters.
 */
#include "player/net/InviteRewardsTest.h"

#include "base/TableText.h"
#include "support/Faults.h"

namespace qm {
namespace {

// A failed or garbled answer does not tell whether the money was paid, so the claim stays kOpen
// and blocks another one. A list that shows the payment credits it at once, while a list without
// it makes the claim kUnpaid only when the doubt period is over.
TEST_F(InviteRewardsTest, ARewardWithoutAnAcceptanceIsCreditedOnceWithWhatTheBackendPaid) {
    struct Fault {
        const char* name;
        HttpInterception reply;  ///< What both rewards meet.
        RewardState afterReply;
        RewardState afterNextList;  ///< A list asked right after the reply.
        RewardState afterAMinute;   ///< A list asked a minute after the sending.
        // The paid rows add 1.25 for the friend's reward to 2 for the extra one; both have exact
        // binary forms, so EXPECT_EQ can compare the sums.
        double creditedByTheLists;
        int requestsEach;  ///< Of either reward, once the player has tried both again with other amounts.
    };
    // The second try offers 0.5 and 1, which none of them may send: each reward is paid for what it first asked.
    const Fault faults[] = {
        {"paid, then 500", HttpInterception::actThenAnswer(500, "Internal Server Error"), kOpen, kCredited, kCredited,
         3.25, 1},
        {"paid, then 502", HttpInterception::actThenAnswer(502, "Bad Gateway"), kOpen, kCredited, kCredited, 3.25, 1},
        {"paid, then 503", HttpInterception::actThenAnswer(503, "Service Unavailable"), kOpen, kCredited, kCredited,
         3.25, 1},
        {"paid, then 409", HttpInterception::actThenAnswer(409, R"({"code":409,"msg":"that reward is not due"})"),
         kOpen, kCredited, kCredited, 3.25, 1},
        {"paid, then garbage", HttpInterception::actThenAnswer(200, "\x13\xfe<html"), kOpen, kCredited, kCredited, 3.25,
         1},
        {"paid, reply lost", HttpInterception::loseReply(), kOpen, kCredited, kCredited, 3.25, 1},
        {"not paid, a 200 whose code is 500", HttpInterception::answer(200, R"({"code":500})"), kOpen, kOpen, kUnpaid,
         0, 2},
        {"not paid, no reply", unanswered(), kOpen, kOpen, kUnpaid, 0, 2},
    };
    for (const Restart restart : {Restart::kNone, Restart::kCrash}) {
        for (const Fault& fault : faults) {
            SCOPED_TRACE(fmt::format("{}, crash {}", fault.name, restart == Restart::kCrash));
            const std::string id = inviteAFriend();
            const double before = balance(kMoney);
            // crash() carries the recorded exchanges over the restart, so the counts at the end of
            // the round cover requests from both sides of it.
            exchanges.clear();
            run->http.setInterceptor([&](const HttpRequest& request) {
                return request.path() == kReport || request.path() == kClaim ? fault.reply : HttpInterception();
            });
            sendBoth(id);
            run->http.setInterceptor({});
            EXPECT_EQ(balance(kMoney), before);
            EXPECT_EQ(statesOf(id), std::pair(fault.afterReply, fault.afterReply));
            restartAs(restart);

            list();
            EXPECT_EQ(statesOf(id), std::pair(fault.afterNextList, fault.afterNextList));
            frame(kDoubtSeconds);
            list();
            EXPECT_EQ(statesOf(id), std::pair(fault.afterAMinute, fault.afterAMinute));
            EXPECT_EQ(balance(kMoney), before + fault.creditedByTheLists);

            // In a paid row both tries send nothing, as the claims are already credited. In an
            // unpaid row the first try sends 1.25 and 2 again, and the second finds them credited,
            // hence two requests for each reward.
            sendBoth(id, 0.5, 1);
            list();
            sendBoth(id, 0.5, 1);
            EXPECT_EQ(statesOf(id), std::pair(kCredited, kCredited));
            EXPECT_EQ(balance(kMoney), before + kFriendMoney + kExtraMoney);
            EXPECT_EQ(balance(kMoney), paidByTheBackend());
            EXPECT_EQ(sent("PUT", kReport).size(), fault.requestsEach);
            EXPECT_EQ(sent("PUT", kClaim).size(), fault.requestsEach);
        }
    }
}

// When the doubt period ends, the book sends one list request by itself if there is a network.
// That list either credits the 1.25 or makes the claim kUnpaid with its amount kept, and no toast
// is shown for it.
TEST_F(InviteRewardsTest, OnceItsMinuteIsOverAReportWithoutAnAnswerIsSettledByAListThatTheBookAsksItself) {
    struct Case {
        const char* name;
        HttpInterception report;
        RewardState settled;
        double credited;
        bool online = true;  ///< When the minute ends.
    };
    const Case cases[] = {
        {"paid, reply lost", HttpInterception::loseReply(), kCredited, kFriendMoney},
        {"not paid, no reply", unanswered(), kUnpaid, 0},
        // Nothing is asked then, and no toast tells of it: the next list that a screen asks for settles it.
        {"paid, reply lost, no network", HttpInterception::loseReply(), kOpen, 0, false},
    };
    for (const Restart restart : {Restart::kNone, Restart::kCrash}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(fmt::format("{}, crash {}", c.name, restart == Restart::kCrash));
            const std::string id = inviteAFriend();
            // Read after inviteAFriend, whose list settles the claim that the offline case of an
            // earlier round left open; read before it, the figure would lack that money.
            const double before = balance(kMoney);
            intercept(kReport, c.report);
            book().sendClaim(InviteReward::kFriend, {{id, kFriendMoney}});
            frame();
            run->http.setInterceptor({});
            restartAs(restart);
            // Cleared after the restart, whose login makes exchanges of its own, so that a list
            // found below is one that the book asked for.
            exchanges.clear();
            toasts.clear();

            // No screen asks for the invitations.
            frame(kDoubtSeconds - 1);
            EXPECT_TRUE(sent("POST", kList).empty());
            EXPECT_EQ(book().claimOf(InviteReward::kFriend, id).state, kOpen);
            if (!c.online) answer("getNetWorkTypeContent", kType::kNetWorkType::noNet);
            frame(1);
            frame();
            answer("getNetWorkTypeContent", Value());
            EXPECT_EQ(sent("POST", kList).size(), c.online ? 1u : 0u);
            EXPECT_TRUE(toasts.empty());
            EXPECT_EQ(book().claimOf(InviteReward::kFriend, id).state, c.settled);
            EXPECT_EQ(balance(kMoney), before + c.credited);
            if (c.settled == kUnpaid) {
                EXPECT_EQ(book().claimOf(InviteReward::kFriend, id).amount, kFriendMoney) << "claimed again for it";
            }
        }
    }
}

TEST_F(InviteRewardsTest, EachCreditOfFriendsRewardsIsToldOnceWhateverCreditsIt) {
    const std::pair<const char*, HttpInterception> cases[] = {
        {"accepted", HttpInterception()},
        {"paid, replies lost", HttpInterception::loseReply()},
    };
    for (const auto& [name, replies] : cases) {
        SCOPED_TRACE(name);
        const std::string id = inviteAFriend();
        const double before = balance(kMoney);
        hostCalls.clear();
        // This prefix matches the report and the claim, but the list's path too, so the
        // interceptor has to go before the lists below are asked.
        intercept("/qv/inviter/reward", replies);
        sendBoth(id);
        run->http.setInterceptor({});
        list();
        list();
        EXPECT_EQ(statesOf(id), std::pair(kCredited, kCredited));
        EXPECT_EQ(balance(kMoney), before + kFriendMoney + kExtraMoney);
        EXPECT_EQ(std::ranges::count(hostCalls, "dollar_get"), 1) << "the friend's reward, and not the extra one";
    }
}

// A claim has to be in the save before its request goes out. When the commit fails, the claim is
// undone and the request held back; were it sent regardless, a crash could leave a payment that no
// stored claim accounts for.
TEST_F(InviteRewardsTest, AClaimWhoseSaveFailsNeverLeavesAndLeavesTheRewardAsItWas) {
    const std::string id = inviteAFriend();
    const double before = balance(kMoney);
    // Brings the extra reward to kUnpaid with its amount of 2 kept: this answer pays nothing, and
    // the list after the doubt period shows that.
    intercept(kClaim, HttpInterception::answer(200, R"({"code":500})"));
    book().sendClaim(InviteReward::kExtra, {{id, kExtraMoney}});
    frame(kDoubtSeconds);
    list();
    run->http.setInterceptor({});

    // The friend's reward is claimed for the first time, the extra one again, in a frame whose commit fails.
    book().sendClaim(InviteReward::kFriend, {{id, kFriendMoney}});
    book().sendClaim(InviteReward::kExtra, {{id, 1}});
    // Plays the frame by hand in its parts: the HTTP update runs before the disk is full, and the
    // engine step alone meets FullDisk, which the inner scope ends right after it.
    run->http.waitUntilIdle(5);
    run->http.update(1 / 60.f);
    {
        const FullDisk full;
        run->engine.director.step(1 / 60.f);
    }
    frame();
    frame();
    EXPECT_EQ(statesOf(id), std::pair(kNone, kUnpaid));
    EXPECT_EQ(book().claimOf(InviteReward::kExtra, id).amount, kExtraMoney);
    EXPECT_EQ(paidByTheBackend(), before) << "nothing left";

    // The friend's failed claim left no amount behind, so it now goes out with 0.5, while the
    // extra one keeps its 2 instead of the offered 1: 2.5 in all.
    sendBoth(id, 0.5, 1);
    EXPECT_EQ(balance(kMoney), before + 0.5 + kExtraMoney);
    EXPECT_EQ(balance(kMoney), paidByTheBackend());
}

TEST_F(InviteRewardsTest, AKillWhileATappedClaimWaitsForItsReplyLosesNothingAndPaysNothingTwice) {
    const std::string id = inviteAFriend();
    const double before = balance(kMoney);
    // The backend acts on both, and the game is gone before their replies come.
    intercept("/qv/inviter/reward", HttpInterception::delay(1));
    book().sendClaim(InviteReward::kFriend, {{id, kFriendMoney}});
    book().sendClaim(InviteReward::kExtra, {{id, kExtraMoney}});
    // This frame commits both claims to the save. After a crash without it, the next run would not
    // know them, and the states below would not be kOpen.
    frame();
    restartAs(Restart::kCrash);
    exchanges.clear();

    EXPECT_EQ(statesOf(id), std::pair(kOpen, kOpen));
    sendBoth(id);
    EXPECT_TRUE(sent("PUT", kReport).empty());
    EXPECT_TRUE(sent("PUT", kClaim).empty());
    list();
    EXPECT_EQ(balance(kMoney), before + kFriendMoney + kExtraMoney);
    EXPECT_EQ(balance(kMoney), paidByTheBackend());
}

// A login before the load leaves the book without its stored claims. A new claim and a list are
// both refused until then, since writing the book at that point would replace the stored extra
// claim, and its 2 would never be credited.
TEST_F(InviteRewardsTest, NothingBeforeTheSaveIsLoadedWritesOverTheBookOrSendsAClaim) {
    const std::string id = inviteAFriend();
    const double before = balance(kMoney);
    // The next start logs in before its save is loaded, and a claim is tried meanwhile.
    loseTheReplyAndLogInBeforeTheLoad(InviteReward::kExtra, id, kExtraMoney);
    book().sendClaim(InviteReward::kFriend, {{id, kFriendMoney}});
    EXPECT_TRUE(list().isNil()) << "its payment check would not know the claims";
    EXPECT_TRUE(sent("PUT", kReport).empty());
    load();
    list();
    EXPECT_EQ(book().claimOf(InviteReward::kExtra, id).state, kCredited);
    EXPECT_EQ(balance(kMoney), before + kExtraMoney);
    EXPECT_EQ(balance(kMoney), paidByTheBackend());
}

// The takeover must not depend on the order of login and load: here the session comes first and
// the older entry later. That entry maps a reward's name to invitation ids with their amounts,
// here friend to this id and 1.25.
TEST_F(InviteRewardsTest, ALoginBeforeTheSaveIsLoadedStillTakesOverWhatTheVersionBeforeKept) {
    const std::string id = inviteAFriend();
    const double before = balance(kMoney);
    // The version before sent the friend's report, the backend paid it, and its reply was lost; the next start logs
    // in before its save is loaded.
    loseTheReplyAndLogInBeforeTheLoad(InviteReward::kFriend, id, kFriendMoney);
    const Table earlier{{"friend", Table{{id, kFriendMoney}}}};
    load({{"invitationBook", ""}, {"inviteRewardsUnsettled", transformTableToStr(earlier)}});
    list();
    EXPECT_EQ(book().claimOf(InviteReward::kFriend, id).state, kCredited);
    EXPECT_EQ(balance(kMoney), before + kFriendMoney);
}

// Both the list and the acceptance can credit a claim. With the acceptance held back for a second
// the list comes first and adds the 2, and the late reply finds the claim credited and adds
// nothing.
TEST_F(InviteRewardsTest, AListThatShowsAClaimPaidBeforeItsAcceptanceComesCreditsItOnce) {
    const std::string id = inviteAFriend();
    const double before = balance(kMoney);
    intercept(kClaim, HttpInterception::delay(1));
    book().sendClaim(InviteReward::kExtra, {{id, kExtraMoney}});
    frame();
    list();
    EXPECT_EQ(balance(kMoney), before + kExtraMoney);
    frame(1);
    frame();
    // Shows that the late acceptance did arrive; otherwise the unchanged balance would prove
    // nothing.
    EXPECT_EQ(sent("PUT", kClaim).back().reply.status, 200);
    EXPECT_EQ(balance(kMoney), before + kExtraMoney);
}

TEST_F(InviteRewardsTest, OnlyTheListsOfTheAccountThatClaimedSettleIt) {
    const std::string id = inviteAFriend();
    intercept(kClaim, HttpInterception::loseReply());
    book().sendClaim(InviteReward::kExtra, {{id, kExtraMoney}});
    frame();
    run->http.setInterceptor({});

    // Another account's list that shows a row of that id does not settle it, nor does that account see the claim.
    signInAs("someone else");
    // The made-up row has the inviter's invitation id and marks its extra reward as paid, so a
    // book that matched rows by id alone would credit the wrong account.
    intercept(kList, HttpInterception::answer(
                         200, toJson(Table{{"data", Table::list({Table{{"id", id}, {"inviter_reward_extra", 1}}})}})));
    const double before = balance(kMoney);
    list();
    run->http.setInterceptor({});
    EXPECT_EQ(balance(kMoney), before);
    EXPECT_EQ(book().claimOf(InviteReward::kExtra, id).state, kNone);

    backToTheInviter();
    EXPECT_EQ(book().claimOf(InviteReward::kExtra, id).state, kCredited);
    EXPECT_EQ(balance(kMoney), before + kExtraMoney);
}

TEST_F(InviteRewardsTest, WithoutAnAccountOfTheSessionNothingLeavesAndAProgressReportWaitsForTheLogin) {
    const std::string id = inviteAFriend();
    joinAsAFriend();
    // A new run that has not logged in yet: no account holds the session.
    crash();
    exchanges.clear();
    book().sendClaim(InviteReward::kExtra, {{id, kExtraMoney}});
    book().sendShareTaskProgress({{"progress", 30}, {"max", 30}});
    EXPECT_TRUE(list().isNil());
    EXPECT_TRUE(exchanges.empty());
    EXPECT_EQ(book().claimOf(InviteReward::kExtra, id).state, kNone);

    // The save still names the second friend as the last login, so the kept report goes out under
    // that friend. The inviter's list then shows it in row 2, the value of friends by now.
    login();
    EXPECT_EQ(sent("POST", kProgress).size(), 1u);
    EXPECT_TRUE(sent("PUT", kClaim).empty());
    backToTheInviter();
    EXPECT_EQ(list()["data"][friends]["invitee_task_extra"]["progress"], 30);
    EXPECT_EQ(book().claimOf(InviteReward::kExtra, id).state, kNone) << "the claim was never made";
}

TEST_F(InviteRewardsTest, AListAnsweredAfterASwitchSettlesAndCreditsTheAccountThatAskedAndIsShownToNoOther) {
    const std::string id = inviteAFriend();
    const double before = balance(kMoney);
    intercept(kClaim, HttpInterception::loseReply());
    book().sendClaim(InviteReward::kExtra, {{id, kExtraMoney}});
    frame();

    // Replaces the interception of the claim, whose reply is already lost. The list leaves under
    // the inviter and is answered a second later, when another account holds the session.
    intercept(kList, HttpInterception::delay(1));
    Value heard;
    book().shareData([&](const Value& list) { heard = list; });
    frame();
    run->http.setInterceptor({});
    signInAs("someone else");
    frame(1);
    frame();
    ASSERT_FALSE(sent("POST", kList).empty());
    EXPECT_TRUE(heard.isNil());
    EXPECT_EQ(balance(kMoney), before) << "the reward is the inviter's, and the balance stands for another account";
    backToTheInviter();
    EXPECT_EQ(book().claimOf(InviteReward::kExtra, id).state, kCredited);
    EXPECT_EQ(balance(kMoney), before + kExtraMoney);
}

TEST_F(InviteRewardsTest, WhatTheVersionBeforeKeptIsSettledAfterTheNextLogin) {
    const std::string id = inviteAFriend();
    const double before = balance(kMoney);
    // The version before sent both, the backend paid them, and their replies were lost.
    intercept("/qv/inviter/reward", HttpInterception::loseReply());
    sendBoth(id);
    newRun();
    // A frame may come before the save is loaded, and reads nothing of it.
    frame();
    const Table earlier{{"friend", Table{{id, kFriendMoney}}}, {"extra", Table{{id, kExtraMoney}}}};
    load({{"invitationBook", ""}, {"inviteRewardsUnsettled", transformTableToStr(earlier)}});
    login();
    list();
    EXPECT_EQ(balance(kMoney), before + kFriendMoney + kExtraMoney);
    EXPECT_EQ(balance(kMoney), paidByTheBackend());
    // Getting the fallback text back shows that the older entry is gone; left in place, it could
    // be taken over again at a later start.
    EXPECT_EQ(getStr("inviteRewardsUnsettled", "gone"), "gone");

    // The version before kept a friend's progress report that the backend had not taken.
    joinAsAFriend();
    newRun();
    load({{"invitationBook", ""},
          {"shareTaskProgressUnsent", transformTableToStr(Table{{"progress", 30}, {"max", 30}})}});
    login();
    EXPECT_EQ(getStr("shareTaskProgressUnsent", "gone"), "gone");
    backToTheInviter();
    EXPECT_EQ(list()["data"][friends]["invitee_task_extra"]["progress"], 30);
}

}  // namespace
}  // namespace qm
