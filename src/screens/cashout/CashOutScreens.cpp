/*
 * Enters the cash-out feature's dialogs in the screen table, each under the string by which other
 * code opens it.
 */
#include "screens/Features.h"
#include "screens/cashout/CashOutDialog.h"
#include "screens/cashout/GameWithdrawal.h"
#include "screens/cashout/MoneyNotices.h"
#include "screens/cashout/OrderDialogs.h"
#include "screens/cashout/Withdrawal.h"
#include "ui/ScreenTable.h"

namespace qm {

void addCashOutScreens(ScreenTable& screens) {
    screens.add<BillianceTipsNode>("BillianceTipsNode");
    screens.add<BuyCoin>("BuyCoin");
    screens.add<CashOutDialog>("CashOutDialog");
    screens.add<CashTipDialog>("CashTipDialog");
    // CashOutDialog opens it by this name and GameWithdrawal.cpp removes it by the same one, so a
    // new name has to change in those places too.
    screens.add<GameWithdrawal>("GameWithdrawal");
    screens.add<GameWithdrawalFinish>("GameWithdrawalFinish");
    screens.add<GameWithdrawalGuide>("GameWithdrawalGuide");
    screens.add<GameWithdrawalWait>("GameWithdrawalWait");
    screens.add<Withdrawal>("Withdrawal");
    screens.add<WithdrawalHistory>("WithdrawalHistory");
}

}  // namespace qm
