#pragma once

#include "player/money/Orders.h"
#include "screens/cashout/CashOutPage.h"

namespace qm {

/// The older cash-out dialog, with the one offer of $50.
class CashOutDialog : public CashOutPage {
public:
    CashOutDialog() : CashOutPage("CashOutDialog") {}

private:
    void initView(const Args& args) override;
    void initContrl(const Args& args) override;

    void underlineBalanceLabel();
    void setControlsEnabled(bool enabled);
    void onOrders(const OrderList& orders);
    void cashOut();

    /// Nil while no order is known.
    Order _tNewestOrder;
};

}  // namespace qm
