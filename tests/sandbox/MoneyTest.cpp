/*
 * Checks the sandbox's money endpoints: invitations and their rewards, withdrawal orders, and
 * balance reports. Each test logs in players by device name, sends requests through the fixture's
 * small helpers and compares statuses, then reads the lists or a fresh login to see what was
 * really stored. Time moves only when a test advances the manual clock, so delays can be checked
 * to the second. The clock and the data folder outlive restart(), which lets a test follow pending
 * orders and reports from one run of the sandbox into the next.
 */
#include "sandbox/SandboxTest.h"

namespace qm {
namespace {

constexpr char kRewards[] = "/qv/inviter/reward/money/test";
constexpr char kExtraRewards[] = "/qv/inviter/reward2/money/test";
constexpr char kWithdrawals[] = "/qv/withdraw/cash/test";
constexpr char kBalances[] = "/qv/user/info/test";

class SandboxMoneyTest : public SandboxTest {
protected:
    // Returns the status instead of checking it, since the refusals are what the tests look at.
    // The code is the inviter's user id written as text.
    int accept(const User& invitee, const std::string& code) {
        return call(invitee, "POST", "/qv/invitee/reward/test", toJson(Table{{"invite_code", code}})).status;
    }
    int accept(const User& invitee, const User& inviter) { return accept(invitee, std::to_string(inviter.id())); }

    void progress(const User& invitee, int levels) {
        call(invitee, "POST", "/qv/inviter/reward2/extra/test", toJson(Table{{"progress", levels}, {"max", 30}}));
    }
    Value invitations(const User& user) { return call(user, "POST", "/qv/inviter/reward2/test").json(); }

    // The type is fixed at 1, the same one that orders() asks for, so what is ordered here shows
    // up there.
    int order(const User& user, const char* note, int amount, const char* account = "a@b.org") {
        const Table body{{"wd_note", note}, {"wd_type", 1}, {"account", account}, {"amount", amount}};
        return call(user, "PUT", kWithdrawals, toJson(body)).status;
    }
    Value orders(const User& user) { return call(user, "POST", kWithdrawals, R"({"wd_type":1})").json()["data"]; }
};

TEST_F(SandboxMoneyTest, APlayerIsInvitedOnceAndByAnotherRealPlayer) {
    const User ann = login("ann"), bob = login("bob"), cat = login("cat");
    EXPECT_EQ(accept(bob, ""), 404);
    EXPECT_EQ(accept(bob, "0 OR 1=1"), 404);
    EXPECT_EQ(accept(bob, bob), 404);
    EXPECT_EQ(accept(bob, ann), 200);
    // Repeating the same inviter is accepted and changes nothing: ann's list below still has one
    // row. Another inviter is a conflict.
    EXPECT_EQ(accept(bob, ann), 200);
    EXPECT_EQ(accept(bob, cat), 409);

    EXPECT_EQ(toJson(invitations(cat)["data"]), "[]");
    const auto rows = invitations(ann)["data"].asTable().items();
    ASSERT_EQ(rows.size(), 1u);
    // items() gives a C++ vector, so the row is at 0 here, while a Table list is indexed from 1.
    EXPECT_EQ(rows[0]["invitee_id"], bob.id());
    EXPECT_EQ(rows[0]["inviter_coin"], 0);
    EXPECT_TRUE(fetch({"GET", rows[0]["invitee_avatar_url"].asText()}).ok());
}

TEST_F(SandboxMoneyTest, EachInvitationRewardIsGrantedOnceAndOnlyToItsInviter) {
    const User ann = login("ann"), bob = login("bob"), cat = login("cat");
    accept(bob, ann);
    accept(cat, ann);
    // The keys are places in the caller's own list of invitations, counted from 1. Bob has invited
    // nobody, so he has no place 1 to claim.
    EXPECT_EQ(call(bob, "PUT", kRewards, R"({"1":1.5})").status, 409);
    EXPECT_EQ(call(ann, "PUT", kRewards, R"({"2":1.5})").status, 200);
    // Place 2 was granted a line earlier, so the whole report is refused, and place 1 gets nothing
    // either.
    EXPECT_EQ(call(ann, "PUT", kRewards, R"({"1":1.5,"2":1.5})").status, 409);

    progress(cat, 29);
    EXPECT_EQ(call(ann, "PUT", kExtraRewards, R"({"2":2})").status, 409);
    progress(cat, 30);
    // A lower figure after 30 must not take the finished task back; the list below still shows 30.
    progress(cat, 28);
    EXPECT_EQ(call(ann, "PUT", kExtraRewards, R"({"2":2})").status, 200);
    EXPECT_EQ(call(ann, "PUT", kExtraRewards, R"({"2":2})").status, 409);

    const Value list = invitations(ann);
    EXPECT_EQ(list["re_count"], 1);
    // 1.5 for the invitation and 2 for the extra task, both from cat; the refused reports add
    // nothing.
    EXPECT_EQ(list["inviter_money"], 3.5);
    EXPECT_EQ(list["data"][1]["inviter_coin"], 0) << "a refused report is undone whole";
    EXPECT_EQ(list["data"][2]["inviter_coin"], 1);
    EXPECT_EQ(list["data"][2]["inviter_reward_extra"], 1);
    EXPECT_EQ(toJson(list["data"][2]["invitee_task_extra"]), R"({"max":30,"progress":30})");
}

TEST_F(SandboxMoneyTest, AWithdrawalStaysInProcessUntilItIsMarkedPaid) {
    const User ann = login("ann"), bob = login("bob");
    // Each note has its own amount: 1 for small, 5 for brilliance and 50 for large. A note with
    // another's amount is a bad request, as is an empty account.
    EXPECT_EQ(order(ann, "wd_note_small", 50), 400);
    EXPECT_EQ(order(ann, "wd_note_large", 50, ""), 400);
    EXPECT_FALSE(sandbox->markWithdrawalPaid(ann.id()));

    EXPECT_EQ(order(ann, "wd_note_small", 1), 200);
    EXPECT_EQ(order(ann, "wd_note_small", 1), 409);
    // However much time passes, the order stays at status 0 until it is marked.
    clock.advance(1'000'000);
    EXPECT_FALSE(sandbox->markWithdrawalPaid(bob.id()));
    EXPECT_EQ(toJson(orders(bob)), "[]");
    EXPECT_EQ(orders(ann)[1]["status"], 0);

    EXPECT_TRUE(sandbox->markWithdrawalPaid(ann.id()));
    EXPECT_EQ(order(ann, "wd_note_brilliance", 5), 200);
    EXPECT_TRUE(sandbox->markWithdrawalPaid(ann.id()));
    const Value list = orders(ann);
    // The list runs from newest to oldest, so the first order has moved from place 1 to place 2.
    EXPECT_EQ(list[2], Value(Table{{"status", 1},
                                   {"wd_note", "wd_note_small"},
                                   {"amount", 1},
                                   {"apply_ts", kStartTime},
                                   {"finished_ts", clock.now()}}));
    EXPECT_EQ(list[1]["wd_note"], "wd_note_brilliance");
    // Both orders were marked without the clock moving in between, so equal times would be the
    // natural result; the sandbox has to keep them apart.
    EXPECT_NE(list[1]["finished_ts"], list[2]["finished_ts"]) << "the game tells payments apart by their time";
}

TEST_F(SandboxMoneyTest, OrdersGoByTheBackendsClockAndAreListedOnlyOnceStoredEvenAfterARestart) {
    User ann = login("ann");
    sandbox->setOrderClockOffset(-3600);
    sandbox->setOrderStoringDelay(16);
    EXPECT_EQ(order(ann, "wd_note_large", 50), 200);
    EXPECT_EQ(order(ann, "wd_note_small", 1), 200);
    EXPECT_EQ(order(ann, "wd_note_small", 1), 409) << "an order being stored is known to the once-only test";
    clock.advance(10);
    EXPECT_EQ(toJson(orders(ann)), "[]");

    restart();
    ann = login("ann");
    clock.advance(5);
    EXPECT_EQ(toJson(orders(ann)), "[]");
    // 10 seconds before the restart, 5 after it and this one make the 16 of the delay. At 15 the
    // list was still empty.
    clock.advance(1);
    const Value list = orders(ann);
    ASSERT_EQ(list.asTable().length(), 2);
    EXPECT_EQ(list[2]["apply_ts"], kStartTime - 3600);
    EXPECT_EQ(order(ann, "wd_note_large", 50), 200) << "the delay was for that run";
    // The large note may be ordered again, unlike the small one, and this order is listed at once
    // because the new run has no storing delay.
    EXPECT_EQ(orders(ann).asTable().length(), 3);
}

TEST_F(SandboxMoneyTest, ABalanceReportAppliedLateOverwritesWhateverCameBeforeItEvenAfterARestart) {
    const User ann = login("ann");
    const auto report = [&](const std::string& body) { return call(ann, "PUT", kBalances, body).status; };
    // Logs in again each time, because the record in ann is a copy from her first login and
    // doesn't follow later reports.
    const auto balances = [&] {
        const Value record = login("ann").record;
        return fmt::format("{} {}", record["coin"].asNumber(), record["money"].asNumber());
    };
    sandbox->setReportApplyDelay(10);
    EXPECT_EQ(report(R"({"coin":100,"money":1})"), 200);
    EXPECT_EQ(report(R"({"coin":"9","money":1})"), 400) << "a report is judged when it arrives";
    clock.advance(4);
    EXPECT_EQ(report(R"({"coin":200,"money":2})"), 200);
    EXPECT_EQ(balances(), "0 0");

    sandbox->setReportApplyDelay(0);
    EXPECT_EQ(report(R"({"coin":300,"money":3})"), 200);
    EXPECT_EQ(balances(), "300 3");
    // The clock is now at 10, when the report sent at 0 falls due and replaces the 300 applied at
    // 4. The report of 200, sent at 4, is due at 14, after the restart.
    clock.advance(6);
    EXPECT_EQ(balances(), "100 1") << "the oldest report lands last";

    restart();
    clock.advance(3);
    EXPECT_EQ(balances(), "100 1");
    clock.advance(1);
    EXPECT_EQ(balances(), "200 2");
    EXPECT_EQ(report(R"({"coin":400,"money":4})"), 200) << "the delay was for that run";
    EXPECT_EQ(balances(), "400 4");
}

}  // namespace
}  // namespace qm
