#pragma once

#include <vector>

#include "player/money/Orders.h"
#include "screens/cashout/CashOutPage.h"

// The dialogs that show orders. The first two take an order record as their arguments.

namespace qm {

/// One order, waiting or finished.
class GameWithdrawalWait : public CashOutPage {
public:
    GameWithdrawalWait() : CashOutPage("GameWithdrawalWait") {}

private:
    void initView(const Args& order) override;
};

/// The notice that the newest order has been paid. Building it counts as having announced the payment.
class GameWithdrawalFinish : public CashOutPage {
public:
    GameWithdrawalFinish() : CashOutPage("GameWithdrawalFinish") {}

private:
    void initView(const Args& order) override;
};

/// All the player's orders; a row opens its order.
class WithdrawalHistory : public CashOutPage {
public:
    WithdrawalHistory() : CashOutPage("WithdrawalHistory") {}

private:
    void initView(const Args& args) override;

    void showRows(const OrderRecords& historys);
};

}  // namespace qm
