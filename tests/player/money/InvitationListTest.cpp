/*
 * Feeds raw JSON replies through readInvitationList() and listedAs(), and compares how many
 * records come out and how each reward of row 7 is judged. A reply without a code is read like one
 * with code 200, while another code or a top level that is no object gives no list at all. An
 * empty list is a different result from an unreadable one.
 */
#include <gtest/gtest.h>

#include "base/Json.h"
#include "player/money/InvitationBook.h"

namespace qm {
namespace {

using enum Listed;

TEST(InvitationList, IsReadOneWayForTheScreenAndForTheBook) {
    struct Case {
        const char* reply;
        bool isReadable;
        int records;
        // For a reply without such a record both rewards are expected as kUntold, which is not the
        // same as kUnpaid.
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
        {R"({"code":500,"data":[{"id":7,"inviter_coin":0}]})", false, 0, kUntold, kUntold},
        {R"({"data":{"1":{"id":7,"inviter_coin":1},"x":1}})", false, 0, kUntold, kUntold},
        {R"([{"id":7,"inviter_coin":1}])", false, 0, kUntold, kUntold},
        {R"("garbage")", false, 0, kUntold, kUntold},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.reply);
        // Text that does not parse becomes a nil Value, so it takes the same path as a reply of
        // the wrong shape.
        const auto records = readInvitationList(parseJson(row.reply).value_or(Value()));
        ASSERT_EQ(records.has_value(), row.isReadable);
        // The assertion above has already confirmed that no list was expected, so there is nothing
        // further to compare.
        if (!records) continue;
        EXPECT_EQ(records->size(), row.records);
        // Ids are compared as text, so 7 and "7" find the same row, and the first of two
        // duplicates wins.
        const auto seven =
            std::ranges::find_if(*records, [](const Value& record) { return record["id"].toText() == "7"; });
        const Value first = seven == records->end() ? Value() : *seven;
        EXPECT_EQ(listedAs(first, InviteReward::kFriend), row.friendReward);
        EXPECT_EQ(listedAs(first, InviteReward::kExtra), row.extraReward);
    }
}

}  // namespace
}  // namespace qm
