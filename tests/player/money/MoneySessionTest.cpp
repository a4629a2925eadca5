/*
 * Checks which account MoneySession names as holder of the saved session, and what becomes of work
 * put off while none holds it. The store's cookie and the switches under way decide the holder
 * together. Work kept meanwhile waits until doWhatCameDue is called with an account in place.
 */
#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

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
    // Switches are counted, not flagged: after two starts, the first end still leaves one under
    // way.
    session.switchStarted();
    session.switchEnded();
    EXPECT_EQ(session.account(), std::nullopt);
    session.switchEnded();
    EXPECT_EQ(session.account(), "A");

    // The cookie no longer matches the one saved at sign-in, so A may not send under it. The
    // balance on the device is still A's, which is why standsFor does not change.
    store.sessionCookie = "of a log-out or another login";
    EXPECT_EQ(session.account(), std::nullopt);
    EXPECT_EQ(session.standsFor(), "A");
}

// Of the two invitation lists only the later is done, and the report of another kind is untouched
// by that replacement.
TEST(MoneySession, WhatCameDueWhileNoAccountHeldItIsDoneOnceWhenOneHoldsItAgainTheLastOfEachName) {
    FakeStore store;
    MoneySession session(store);
    std::vector<std::string> done;
    const Owner book;
    std::optional<Owner> gone;
    gone.emplace();
    session.signIn("A");
    session.switchStarted();
    session.keepUntilHeld(Due::kInvitationList, book, [&] { done.push_back("first list"); });
    session.keepUntilHeld(Due::kBalanceReport, book, [&] { done.push_back("report"); });
    session.keepUntilHeld(Due::kInvitationList, book, [&] { done.push_back("second list"); });
    session.keepUntilHeld(Due::kWithdrawalsShown, *gone, [&] { done.push_back("gone"); });
    // The owner goes before the work is done, so its action must be dropped, not called on
    // something destroyed.
    gone.reset();

    session.doWhatCameDue();
    EXPECT_THAT(done, testing::IsEmpty()) << "no account holds it yet";
    session.switchEnded();
    session.doWhatCameDue();
    // The second call finds nothing left, as work is done once.
    session.doWhatCameDue();
    EXPECT_THAT(done, testing::ElementsAre("report", "second list"));
}

// A kind is one of a list, so that a misspelt one cannot be a second kind that nothing else replaces.
template <typename Kind>
concept KeepsAs = requires(MoneySession session, Kind kind, const Owner& owner) {
    // Only checked for whether it compiles, never run.
    session.keepUntilHeld(kind, owner, [] {});
    session.whenHeld(kind, owner, [] {});
};
static_assert(KeepsAs<Due>);
// The negative checks keep the concept honest: an overload that took texts would stop the build
// here.
static_assert(!KeepsAs<const char*> && !KeepsAs<std::string>);

}  // namespace
}  // namespace qm
