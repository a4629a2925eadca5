/*
 * Checks the rules that decide which invitation rewards are due, apart from any book, store or
 * wallet. A reply is parsed and read into records, each reward is judged paid, unpaid or untold,
 * and planInvitePayment() combines that with the claims already known to choose what to claim and
 * for how much. The callbacks for amounts and claims are supplied by each test, so the plans are
 * repeatable. The friend mission and the extra reward's claim are checked from plain values in the
 * same way.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "base/Json.h"
#include "player/money/InvitationRules.h"

namespace qm {
namespace {

using enum Listed;

// Without a maximum in the data the mission runs to 30: 29 falls short, while 45 completes it and
// is cut back to 30. A maximum of 0 must not count, or a mission with no progress would be
// complete.
TEST(FriendMission, IsCompleteOnlyAtARealMaximum) {
    EXPECT_FALSE(FriendMission::of({}).isComplete);
    EXPECT_FALSE(FriendMission::of(Table{{"max", 0}}).isComplete);
    EXPECT_FALSE(FriendMission::of(Table{{"progress", 29}}).isComplete);
    const FriendMission beyond = FriendMission::of(Table{{"progress", 45}});
    EXPECT_TRUE(beyond.isComplete);
    EXPECT_EQ(beyond.progress, 30);
}

TEST(InvitationList, IsReadOneWayForTheScreenAndForTheBook) {
    // The two rewards are judged by different rules: for the friend's, 0 is unpaid and an amount
    // above it paid; for the extra one, 0 is unpaid, 1 is paid and other values tell nothing.
    struct Case {
        const char* reply;
        bool isReadable;
        int records;
        Listed friendReward;  ///< Of the first record whose id is 7.
        Listed extraReward;
    };
    const Case cases[] = {
        {R"({"data":[{"id":7,"inviter_coin":1,"inviter_reward_extra":1}]})", true, 1, kPaid, kPaid},
        {R"({"code":200,"data":[{"id":"7","inviter_coin":0.8,"inviter_reward_extra":0}]})", true, 1, kPaid, kUnpaid},
        {R"({"data":[{"id":7,"inviter_coin":"0","inviter_reward_extra":"1"}]})", true, 1, kUnpaid, kPaid},
        {R"({"data":[{"id":7,"inviter_coin":null,"inviter_reward_extra":true}]})", true, 1, kUntold, kUntold},
        // The friend's reward is an amount, the extra one a mark: only 1 is collected.
        {R"({"data":[{"id":7,"inviter_coin":2,"inviter_reward_extra":2}]})", true, 1, kPaid, kUntold},
        {R"({"data":[{"id":7,"inviter_coin":"1.5","inviter_reward_extra":1.5}]})", true, 1, kPaid, kUntold},
        {R"({"data":[{"id":7,"inviter_coin":1,"inviter_reward_extra":-1}]})", true, 1, kPaid, kUntold},
        {R"({"data":[{"id":7,"inviter_coin":1,"inviter_reward_extra":" 0 "}]})", true, 1, kPaid, kUnpaid},
        {R"({"data":[{"id":7,"inviter_coin":0},{"id":7,"inviter_coin":1}]})", true, 2, kUnpaid, kUntold},
        {R"({"data":[7,"x",{"id":7,"inviter_coin":1,"inviter_reward_extra":0}]})", true, 1, kPaid, kUnpaid},
        {R"({"re_count":3})", true, 0, kUntold, kUntold},
        {R"({"data":{}})", true, 0, kUntold, kUntold},
        {R"({"code":200,"data":null})", true, 0, kUntold, kUntold},
        // A code written as text is that number.
        {R"({"code":"200","data":[{"id":7,"inviter_coin":"0.00","inviter_reward_extra":"1"}]})", true, 1, kUnpaid,
         kPaid},
        {R"({"code":" 200 ","data":[{"id":7,"inviter_coin":"2"}]})", true, 1, kPaid, kUntold},
        {R"({"code":"500","data":[{"id":7,"inviter_coin":0}]})", false, 0, kUntold, kUntold},
        {R"({"code":"ok","data":[{"id":7,"inviter_coin":0}]})", false, 0, kUntold, kUntold},
        {R"({"data":[{"id":7,"inviter_coin":"0abc","inviter_reward_extra":"1x"}]})", true, 1, kUntold, kUntold},
        // A friend's reward is due only at exactly 0; a figure that no reward can be tells nothing.
        {R"({"data":[{"id":7,"inviter_coin":-1}]})", true, 1, kUntold, kUntold},
        {R"({"data":[{"id":7,"inviter_coin":"-0.5"}]})", true, 1, kUntold, kUntold},
        // A number past any double reads as its text, which tells nothing, as the same figure written as text does.
        {R"({"data":[{"id":7,"inviter_coin":1e400}]})", true, 1, kUntold, kUntold},
        {R"({"data":[{"id":7,"inviter_coin":"1e400"}]})", true, 1, kUntold, kUntold},
        {R"({"data":[{"id":7,"inviter_coin":0.001}]})", true, 1, kPaid, kUntold},
        {R"({"data":[{"id":7,"inviter_coin":" 0.00 "}]})", true, 1, kUnpaid, kUntold},
        {R"({"code":500,"data":[{"id":7,"inviter_coin":0}]})", false, 0, kUntold, kUntold},
        {R"({"data":{"1":{"id":7,"inviter_coin":1},"x":1}})", false, 0, kUntold, kUntold},
        {R"([{"id":7,"inviter_coin":1}])", false, 0, kUntold, kUntold},
        {R"("garbage")", false, 0, kUntold, kUntold},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.reply);
        const auto records = readInvitationList(parseJson(row.reply).value_or(Value()));
        // An assertion and not an expectation, because the lines below dereference the records and
        // must not run on a mismatch.
        ASSERT_EQ(records.has_value(), row.isReadable);
        if (!records) continue;
        EXPECT_EQ(records->size(), row.records);
        const auto seven =
            std::ranges::find_if(*records, [](const Value& record) { return record["id"].toText() == "7"; });
        // With no row 7 a nil Value stands in, and both rewards of it have to come out as kUntold.
        const Value first = seven == records->end() ? Value() : *seven;
        EXPECT_EQ(listedAs(first, InviteReward::kFriend), row.friendReward);
        EXPECT_EQ(listedAs(first, InviteReward::kExtra), row.extraReward);
    }
}

// The list counts 6 as paid, and the open claim on 3 and the credited one on 4 bring that to 8, so
// two places are left. Rows 2 and 5 take them in list order, and rows 6 and 7 get nothing.
TEST(InvitationRules, PaysTenFriendsInAllCountingThoseBeingReportedAndKeepsWhatWasPromised) {
    const Value list = *parseJson(R"({"re_count":6,"data":[{"id":1,"inviter_coin":2},{"id":2,"inviter_coin":0},
        {"id":3,"inviter_coin":0},{"id":4,"inviter_coin":0},{"id":5,"inviter_coin":0},{"id":6,"inviter_coin":0},
        {"id":7,"inviter_coin":0}]})");
    // Row 2 is drawn while nothing has been granted, hence its 2; the 0.5 would show up in the
    // result if the draw came later.
    const auto amountAfter = [](double granted) { return granted == 0 ? 2 : 0.5; };
    // Row 5 was judged unpaid after a claim of 1.37, so it is claimed again for that amount and
    // not for a new draw. Ids not named here have no claim.
    const auto claimOf = [](const std::string& id) -> RewardClaim {
        if (id == "3") return {RewardState::kOpen, 1};
        if (id == "4") return {RewardState::kCredited};
        if (id == "5") return {RewardState::kUnpaid, 1.37};
        return {};
    };

    const InvitePayment payment = planInvitePayment(list, amountAfter, claimOf);
    EXPECT_EQ(toJson(payment.data), R"({"2":2,"5":1.37})");
    // 2 for row 2 and 1.37 for row 5.
    EXPECT_EQ(payment.rewardMoney, 3.37);
    // A value that is no list yields an empty plan, not a failure.
    EXPECT_TRUE(planInvitePayment("nonsense", amountAfter, claimOf).data.empty());
}

// Two rows are unpaid, so the count alone decides how many fit under ten: 10 leaves none, 9 leaves
// the first row, and 8 or an unreadable count leaves both.
TEST(InvitationRules, TheFriendsThatTheListCountsAsPaidCountTowardTheTenAsANumberOrItsText) {
    const std::string rows = R"("data":[{"id":1,"inviter_coin":0},{"id":2,"inviter_coin":"0"}])";
    const std::pair<const char*, const char*> cases[] = {
        {R"("re_count":10)", "{}"},
        {R"("re_count":"10")", "{}"},
        {R"("re_count":" 1e1 ")", "{}"},
        {R"("re_count":"9")", R"({"1":1})"},
        {R"("re_count":9.0)", R"({"1":1})"},
        {R"("code":"200","re_count":"8")", R"({"1":1,"2":1})"},
        // What spells no number counts as none paid, as a missing count does.
        {R"("re_count":"ten")", R"({"1":1,"2":1})"},
        {R"("re_count":null)", R"({"1":1,"2":1})"},
    };
    for (const auto& [fields, claimed] : cases) {
        SCOPED_TRACE(fields);
        // The fields under test are spliced in front of the same rows, which makes each case a
        // complete reply.
        const Value list = *parseJson("{" + std::string(fields) + "," + rows + "}");
        const InvitePayment payment = planInvitePayment(
            list, [](double) { return 1.0; }, [](const std::string&) { return RewardClaim(); });
        EXPECT_EQ(toJson(payment.data), claimed);
    }
}

// With a count of 9 a single place is left, so row 2 is claimed only if the row before it used no
// place. The case with a count of 8 works alike: rows 1 and 2 would fill both places if they
// counted, and row 3 would be left out.
TEST(InvitationRules, ARowIsClaimedOnlyWithAnIdAndARewardListedUnpaidOnceAndForSomethingAndNoOtherCountsTowardTheTen) {
    const struct {
        const char* name;
        const char* list;
        double firstAmount;  ///< What the first friend's reward is drawn at; the others get 1.
        const char* claimed;
    } cases[] = {
        {"a row without an id", R"({"re_count":9,"data":[{"inviter_coin":0},{"id":2,"inviter_coin":0}]})", 1,
         R"({"2":1})"},
        {"a row with an empty id", R"({"re_count":9,"data":[{"id":"","inviter_coin":0},{"id":2,"inviter_coin":0}]})", 1,
         R"({"2":1})"},
        {"a reward drawn at $0", R"({"re_count":9,"data":[{"id":1,"inviter_coin":0},{"id":2,"inviter_coin":0}]})", 0,
         R"({"2":1})"},
        {"a row whose reward the list does not state", R"({"re_count":9,"data":[{"id":1},{"id":2,"inviter_coin":0}]})",
         1, R"({"2":1})"},
        {"a row paid", R"({"re_count":9,"data":[{"id":1,"inviter_coin":2},{"id":2,"inviter_coin":0}]})", 1,
         R"({"2":1})"},
        {"a row listed below nothing",
         R"({"re_count":8,"data":[{"id":1,"inviter_coin":-1},{"id":2,"inviter_coin":"-0.5"},{"id":3,"inviter_coin":0}]})",
         1, R"({"3":1})"},
        // Paid once, as the share screen shows it once.
        {"a row listed twice", R"({"data":[{"id":2,"inviter_coin":0},{"id":2,"inviter_coin":0}]})", 1, R"({"2":1})"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // The lambda is built inside the loop, so its counter starts at 0 for each case: the first
        // draw gives firstAmount and later ones give 1.
        const auto firstThenOne = [&, drawn = 0](double) mutable { return drawn++ == 0 ? each.firstAmount : 1.0; };
        const InvitePayment payment =
            planInvitePayment(*parseJson(each.list), firstThenOne, [](const std::string&) { return RewardClaim(); });
        EXPECT_EQ(toJson(payment.data), each.claimed);
        double claimed = 0;
        // Adds up the planned amounts on its own, so that a row skipped in the plan but still
        // counted in rewardMoney is noticed.
        for (const auto& [id, amount] : payment.data) claimed += amount.asNumber();
        EXPECT_EQ(payment.rewardMoney, claimed) << "what the dialog shows is what is claimed";
    }
}

// Three things block a claim: an incomplete mission, a reward already collected, and an open
// claim. A mark of 2 or none at all does not block it, since neither says that the reward was
// paid.
TEST(InvitationRules, AnExtraClaimMayBeSentWhateverTheMarkBut1OnceTheMissionIsComplete) {
    struct Case {
        Value mark;
        bool missionComplete;
        RewardClaim claim;
        bool collected;
        bool mayClaim;
        // The claim's own amount where it has one, such as 1.5; otherwise the 2 passed in below,
        // as for the credited claims, which are built without an amount.
        double amount;
    };
    const Case cases[] = {
        {0, true, {}, false, true, 2},
        {1, true, {}, true, false, 2},
        {2, true, {}, false, true, 2},
        {Value(), true, {}, false, true, 2},
        {0, false, {}, false, false, 2},
        {2, false, {}, false, false, 2},
        {Value(), false, {}, false, false, 2},
        // The book's claim: one in doubt waits, one judged unpaid asks again for its amount, one credited is collected.
        {0, true, {RewardState::kOpen, 1.5}, false, false, 1.5},
        {2, true, {RewardState::kOpen, 1.5}, false, false, 1.5},
        {Value(), true, {RewardState::kUnpaid, 1.5}, false, true, 1.5},
        {0, true, {RewardState::kCredited}, true, false, 2},
        {Value(), true, {RewardState::kCredited}, true, false, 2},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(fmt::format("mark {}, complete {}, state {}", toJson(row.mark), row.missionComplete,
                                 static_cast<int>(row.claim.state)));
        Table record{{"id", 7}};
        // A nil mark is left out of the record altogether, to test a row that lacks the field.
        if (!row.mark.isNil()) record.set("inviter_reward_extra", row.mark);
        // The mark reaches the rule only through listedAs(), so this also covers the step from raw
        // value to judgement: 0 is unpaid, 1 paid, 2 or a missing mark untold.
        const ExtraClaimShown shown =
            extraClaimShown(listedAs(record, InviteReward::kExtra), row.missionComplete, row.claim, 2);
        EXPECT_EQ(shown.collected, row.collected);
        EXPECT_EQ(shown.mayClaim, row.mayClaim);
        EXPECT_EQ(shown.amount, row.amount);
    }
}

}  // namespace
}  // namespace qm
