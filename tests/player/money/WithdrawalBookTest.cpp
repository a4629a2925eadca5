#include "base/TableText.h"
#include "player/PlayerTest.h"
#include "player/money/GamePorts.h"
#include "player/money/WithdrawalBook.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A book of its own over a run whose save is not loaded yet.
class WithdrawalBookTest : public PlayerTest {
protected:
    GamePorts _tGame;
    MoneySession _tSession{_tGame.ports().store};
    BalanceBook _tBalances{_tGame.ports(), _tSession};
    WithdrawalBook _tBook{_tGame.ports(), _tSession, _tBalances};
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
