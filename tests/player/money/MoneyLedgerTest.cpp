#include <gmock/gmock.h>

#include "player/money/MoneyFakes.h"
#include "player/money/MoneyLedger.h"

namespace qm {
namespace {

using testing::IsEmpty;

/// A ledger over fakes, signed in to A, whose frames the test runs.
class MoneyLedgerTest : public testing::Test {
protected:
    MoneyLedgerTest() { ledger.signIn({"A", 100, 0}); }

    void frame(double seconds) {
        fakes.seconds += seconds;
        frames.emit(static_cast<float>(seconds));
    }

    FakePorts fakes;
    Signal<float> frames;
    MoneyLedger ledger{fakes.ports(), frames};
};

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

}  // namespace
}  // namespace qm
