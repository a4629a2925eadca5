#include "player/finance/FinanceManager.h"
#include "sandbox/Sandbox.h"
#include "screens/cashout/TwoPhonesTest.h"

namespace qm {
namespace {

/// One player's two phones, on which cash-out is open from the first level.
class SharedAccountTest : public TwoPhonesTest {
protected:
    SharedAccountTest() { hostAnswers = {{"getLoadingResultOK", 1}, {"getLittleCashLevel", 1}}; }

    /// As if by playing: the report of the new balance follows.
    void earn(double dollars) {
        FinanceManager::getInstance().addValueByFinanceType(kType::kFinance::kMoney, dollars);
        wait(0.5);
    }

    std::size_t ordersPaidOrInProcess() { return sandbox().withdrawals(account()).size(); }

    /// Both phones at $120 on one account; then A withdraws $50, B starts again, A starts again and, once A's order is
    /// paid, B withdraws $50 as well.
    void withdrawOnBothPhones() {
        select(kA);
        put({{"UserMoney", "120"}});
        startOn(kA);
        startOn(kB);
        ASSERT_EQ(balance("UserMoney"), 120);

        startOn(kA);
        withdraw50();
        EXPECT_EQ(balance("UserMoney"), 70);
        EXPECT_EQ(moneyOnTheBackend(), 70);

        startOn(kB);
        EXPECT_EQ(balance("UserMoney"), 70) << "B changed nothing, so it takes the backend's figure";
        EXPECT_EQ(moneyOnTheBackend(), 70);
        startOn(kA);
        EXPECT_EQ(balance("UserMoney"), 70);

        ASSERT_TRUE(sandbox().markWithdrawalPaid(account()));
        startOn(kB);
        wait(1);
        withdraw50();
        EXPECT_EQ(ordersPaidOrInProcess(), 2u);
        EXPECT_EQ(balance("UserMoney"), 20);
        startOn(kA);
        EXPECT_EQ(balance("UserMoney"), 20) << "$100 paid out of $120";
        EXPECT_EQ(moneyOnTheBackend(), 20);
    }
};

TEST_F(SharedAccountTest, WithdrawnDollarsNeverComeBackOnTwoPhonesOfOneDeviceAccount) { withdrawOnBothPhones(); }

TEST_F(SharedAccountTest, WithdrawnDollarsNeverComeBackOnTwoPhonesOfOneFacebookAccount) {
    sharing = Sharing::kFacebook;
    withdrawOnBothPhones();
}

TEST_F(SharedAccountTest, AFigureNeverLosesMoreOfWhatThisPhoneWithdrewThanThisPhoneLastToldIt) {
    sharing = Sharing::kFacebook;
    startOn(kB);
    const std::int64_t facebook = account();
    startOn(kA);
    ASSERT_EQ(account(), facebook);
    ASSERT_EQ(moneyOnTheBackend(), 0) << "A last told the Facebook account $0";

    // On its own account, A withdraws $50 of $60, while B gets $30 on the Facebook account.
    logout();
    ASSERT_NE(account(), facebook);
    earn(60);
    withdraw50();
    ASSERT_EQ(balance("UserMoney"), 10);
    startOn(kB);
    earn(30);
    ASSERT_EQ(moneyOnTheBackend(), 30);

    startOn(kA);
    loginWithFacebook();
    ASSERT_EQ(account(), facebook);
    EXPECT_EQ(balance("UserMoney"), 30) << "the larger of $10 and $30, which holds none of A's withdrawn dollars";
    EXPECT_EQ(moneyOnTheBackend(), 30);
}

}  // namespace
}  // namespace qm
