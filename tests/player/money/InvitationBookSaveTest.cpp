/*
 * Checks that four reward states survive being saved by name and read back, and that a name in the
 * wrong case yields no state.
 */
#include <gtest/gtest.h>

#include "player/money/InvitationBook.h"

namespace qm {
namespace {

TEST(InvitationBookSave, KeepsEachRewardStateByANameOfItsOwn) {
    using enum RewardState;
    for (const RewardState state : {kNone, kOpen, kUnpaid, kCredited}) {
        SCOPED_TRACE(savedName(state));
        EXPECT_EQ(rewardStateNamed(savedName(state)), state);
    }
    EXPECT_EQ(rewardStateNamed(""), std::nullopt);
    EXPECT_EQ(rewardStateNamed("Credited"), std::nullopt);
}

}  // namespace
}  // namespace qm
