/*
 * Checks how judgeLostReward settles a reward whose outcome was lost from an inviter's list. Each
 * row is judged twice for ID 7: by inviter_coin for the friend reward and by inviter_reward_extra
 * for the extra one.
 */
#include <gtest/gtest.h>

#include "base/Json.h"
#include "player/net/InviteRewardRules.h"

namespace qm {
namespace {

using enum RewardVerdict;

TEST(InviteRewardRules, AListTellsOfALostRewardOnlyWhenItWasAskedAfterwardsAndIsClear) {
    struct Case {
        const char* list;
        bool askedAfterwards;
        RewardVerdict friendReward;
        RewardVerdict extraReward;
    };
    // An amount above zero means paid and zero unpaid, but a list not asked for afterwards proves
    // neither. The ID may be a number or text, and 70 does not match 7. Text or null amounts, a
    // missing field and entries that disagree give kUnknown, while two entries that both say 1
    // still give kPaid. Stray items in the array are passed over, but data that is an object is
    // not searched.
    const Case cases[] = {
        {R"({"data":[{"id":7,"inviter_coin":1,"inviter_reward_extra":1}]})", true, kPaid, kPaid},
        {R"({"data":[{"id":"7","inviter_coin":0.8,"inviter_reward_extra":0}]})", true, kPaid, kUnpaid},
        {R"({"data":[{"id":7,"inviter_coin":0,"inviter_reward_extra":0}]})", true, kUnpaid, kUnpaid},
        {R"({"data":[{"id":7,"inviter_coin":1,"inviter_reward_extra":1}]})", false, kUnknown, kUnknown},
        {R"({"data":[{"id":7,"inviter_coin":0,"inviter_reward_extra":0}]})", false, kUnknown, kUnknown},
        {R"({"data":[{"id":7,"inviter_coin":"1","inviter_reward_extra":null}]})", true, kUnknown, kUnknown},
        {R"({"data":[{"id":8,"inviter_coin":0},{"id":70,"inviter_coin":0}]})", true, kUnknown, kUnknown},
        {R"({"data":[{"id":7,"inviter_coin":0},{"id":7,"inviter_coin":1}]})", true, kUnknown, kUnknown},
        {R"({"data":[{"id":7,"inviter_coin":1},{"id":7,"inviter_coin":1}]})", true, kPaid, kUnknown},
        {R"({"data":{"id":7,"inviter_coin":0}})", true, kUnknown, kUnknown},
        {R"({"data":{"1":{"id":7,"inviter_coin":1,"inviter_reward_extra":1},"x":1}})", true, kUnknown, kUnknown},
        {R"({"data":[7,"x",{"id":7,"inviter_coin":1,"inviter_reward_extra":0}]})", true, kPaid, kUnpaid},
        {R"({"re_count":3})", true, kUnknown, kUnknown},
        {R"("garbage")", true, kUnknown, kUnknown},
    };
    for (const Case& row : cases) {
        const Value list = parseJson(row.list).value_or(Value());
        EXPECT_EQ(judgeLostReward(list, row.askedAfterwards, InviteReward::kFriend, "7"), row.friendReward) << row.list;
        EXPECT_EQ(judgeLostReward(list, row.askedAfterwards, InviteReward::kExtra, "7"), row.extraReward) << row.list;
    }
}

}  // namespace
}  // namespace qm
