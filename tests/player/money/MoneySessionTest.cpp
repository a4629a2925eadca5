#include <gtest/gtest.h>

#include "player/money/MoneyFakes.h"
#include "player/money/MoneySession.h"

namespace qm {
namespace {

TEST(MoneySession, NoAccountHoldsTheSessionWhileASwitchIsUnderWayOrOnceTheSavedSessionIsAnother) {
    FakeStore store;
    MoneySession session(store);
    EXPECT_EQ(session.account(), std::nullopt) << "before the first login";
    EXPECT_EQ(session.standsFor(), "") << "the first to sign in takes over what the balance holds";
    session.signIn("A");
    EXPECT_EQ(session.account(), "A");

    // A second tap began a second switch before the first failed.
    session.switchStarted();
    session.switchStarted();
    session.switchEnded();
    EXPECT_EQ(session.account(), std::nullopt);
    session.switchEnded();
    EXPECT_EQ(session.account(), "A");

    store.sessionCookie = "of a log-out or another login";
    EXPECT_EQ(session.account(), std::nullopt);
    EXPECT_EQ(session.standsFor(), "A");
}

}  // namespace
}  // namespace qm
