#include "base/TableText.h"
#include "player/PlayerTest.h"
#include "player/money/WithdrawalBook.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A book of its own over a run whose save is not loaded yet.
class WithdrawalBookTest : public PlayerTest {
protected:
    MoneyClock _tClock;
    MoneySession _tSession;
    BalanceBook _tBalances{_tClock, _tSession};
    WithdrawalBook _tBook{_tClock, _tSession, _tBalances};
};

TEST_F(WithdrawalBookTest, ABookAskedBeforeTheSaveIsLoadedReadsItOnceItIs) {
    EXPECT_THAT(_tBook.doubtEnds(), IsEmpty());
    EXPECT_FALSE(_tBook.hasOrderInProcess());

    const Table request{{"user", "A"}, {"id", 5}, {"wd_note", kLargeNote}, {"amount", 50}, {"state", "open"}};
    load({{"withdrawalLedger", transformTableToStr(Table{{"claims", Table::list({request})}})}});
    EXPECT_THAT(_tBook.doubtEnds(), ElementsAre(kDoubtSeconds)) << "a request of an earlier run is unknown";
}

}  // namespace
}  // namespace qm
