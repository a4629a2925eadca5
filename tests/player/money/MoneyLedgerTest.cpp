/*
 * Drives a whole MoneyLedger over fake ports and checks when it sends a balance report and whom it
 * names as holder of the session. The fixture signs in to A, then a test changes the wallet,
 * answers the queued requests by hand and moves time on with frame(). What the ledger sends piles
 * up in fakes.link.sent, so tests about reports clear that queue before the step they measure.
 */
#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "player/money/MoneyFakes.h"
#include "player/money/MoneyLedger.h"

namespace qm {
namespace {

using testing::IsEmpty;

/// A ledger over fakes, signed in to A, whose frames the test runs.
class MoneyLedgerTest : public testing::Test {
protected:
    // The reads must be answered before the first sign-in, or a report that waits for one would
    // never reach the queue.
    MoneyLedgerTest() {
        // A backend that took none of the reports: a read before one gives the figures of the login.
        fakes.link.answersReads = [] { return loginReplyOf("A", 100, 0); };
        ledger.signIn({"A", 100, 0});
    }

    // The clock moves before the signal is emitted, so whatever runs in the frame already sees the
    // new time.
    void frame(double seconds) {
        fakes.seconds += seconds;
        frames.emit(static_cast<float>(seconds));
    }

    // The ledger is built from the fakes and the frames, so it is declared after both and
    // destroyed before them.
    FakePorts fakes;
    Signal<float> frames;
    MoneyLedger ledger{fakes.ports(), frames};
};

// The 502 leaves it open whether the report was taken. Nothing may leave one second before
// kDoubtSeconds is up, and the frame that reaches it exactly sends one report. Once that is
// accepted, a further minute sends nothing.
TEST_F(MoneyLedgerTest, TheFrameInWhichAMinuteOfDoubtEndsHasTheBookSendOnceMore) {
    fakes.link.sent.clear();
    fakes.wallet.change(kType::kFinance::kMoney, 5);
    fakes.link.answer({502, "<html>Bad gateway"});
    frame(kDoubtSeconds - 1);
    EXPECT_THAT(fakes.link.sent, IsEmpty());
    frame(1);
    ASSERT_EQ(fakes.link.sent.size(), 1u) << "the newest report, once more";
    fakes.link.answer({200, R"({"code":200})"});
    frame(1);
    frame(kDoubtSeconds);
    EXPECT_THAT(fakes.link.sent, IsEmpty()) << "once";
}

// The minute runs out while no account holds the session, so a resend cannot leave then. The login
// back to A brings 100 and 5, which the device already holds, yet one report still leaves because
// the 502 left the last in doubt. The resend due from the minute must not add a second.
TEST_F(MoneyLedgerTest, AMinuteOfDoubtThatEndsInsideASwitchBackToItsAccountAddsNoReportToThatOfTheLogin) {
    fakes.link.sent.clear();
    fakes.wallet.change(kType::kFinance::kMoney, 5);
    fakes.link.answer({502, "<html>Bad gateway"});
    ledger.switchStarted();
    frame(kDoubtSeconds);
    ledger.switchWhole({"A", 100, 5});
    ASSERT_EQ(fakes.link.sent.size(), 1u) << "the login's, as a report may have been lost";
    fakes.link.answer({200, R"({"code":200})"});
    frame(1);
    EXPECT_THAT(fakes.link.sent, IsEmpty()) << "it left after the minute";
}

TEST_F(MoneyLedgerTest, EachChangeOfTheAccountThatHoldsTheSessionIsToldAsItHolds) {
    // A share screen open across them disables its rows as a switch begins, and lets them claim again at its end,
    // whichever, without waiting for a list that may never come.
    std::vector<std::optional<std::string>> heard;
    const Owner listener;
    // The account is read inside the handler, so the test also proves that the session has already
    // changed when the signal is heard.
    ledger.sessionChanged.connect(listener, [&] { heard.push_back(ledger.session().account()); });
    ledger.switchStarted();
    ledger.switchFailed();
    ledger.switchStarted();
    ledger.switchWhole({"B", 100, 0});
    // A sign-in with no switch before it is told once, as C, with no empty step between.
    ledger.signIn({"C", 100, 0});
    EXPECT_THAT(heard, testing::ElementsAre(std::nullopt, "A", std::nullopt, "B", "C"));
}

// The device holds 100 coins and 5 dollars. B lacks coins and C lacks dollars, so one figure short
// is enough to report, while D matches both and stays silent.
TEST_F(MoneyLedgerTest, ALoginReportsWhenTheMergeKeepsMoreCoinsOrMoreDollarsThanTheAccountsFigures) {
    const struct {
        const char* userId;
        double coins;
        double money;
        bool reports;
    } cases[] = {{"B", 50, 5, true}, {"C", 100, 1, true}, {"D", 100, 5, false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.userId);
        // Each login merges into the wallet, so every round starts again from the same balances.
        fakes.wallet.balances = {{kType::kFinance::kCoin, 100}, {kType::kFinance::kMoney, 5}};
        fakes.link.sent.clear();
        const int readsBefore = fakes.link.readsAsked;
        ledger.signIn({each.userId, each.coins, each.money});
        ASSERT_EQ(fakes.link.sent.size(), each.reports ? 1u : 0u);
        EXPECT_EQ(fakes.link.readsAsked, readsBefore) << "the login read the figures just now";
        // An unanswered report would still be under way when the next case signs in.
        if (each.reports) fakes.link.answer({200, R"({"code":200})"});
    }
}

// The device holds half a cent more than the login told. Compared exactly, that would send a
// report that tells the backend nothing new.
TEST_F(MoneyLedgerTest, ALoginWhoseFigureIsWhatTheDeviceKeepsToTheCentReportsNothing) {
    fakes.wallet.balances = {{kType::kFinance::kCoin, 100}, {kType::kFinance::kMoney, 60.005}};
    fakes.link.sent.clear();
    ledger.signIn({"B", 100, 60.00});
    EXPECT_EQ(fakes.wallet.balance(kType::kFinance::kMoney), 60.005) << "the device keeps its own fractions";
    EXPECT_THAT(fakes.link.sent, IsEmpty());
}

}  // namespace
}  // namespace qm
