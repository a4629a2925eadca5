#pragma once

#include "screens/cashout/CashOutPage.h"
#include "screens/cashout/WithdrawalRules.h"

namespace qm {

/// The cash-out screen: three items, and for the chosen one why it can or cannot be cashed out.
class Withdrawal : public CashOutPage {
public:
    Withdrawal() : CashOutPage("Withdrawal") {}

    /// The backend has accepted an order, which is pending from now on.
    void onOrderAccepted(const WithdrawalRequest& request);
    void showOrders(const OrderList& orders);

private:
    void initView(const Args& args) override;
    void initContrl(const Args& args) override;

    void offerSmallItem();
    void showBalances();
    void showOrderState();
    void checkItemTip();
    void showChooseTip();

    void onTouchItem(CashOutItem item);
    /// The action button.
    void onButtonCloseClicked();
    void closeView();

    OrderState _tOrders;
    bool _bOrderAccepted = false;
    CashOutItem itemType = CashOutItem::kNone;
    /// Those on offer.
    std::vector<Widget*> _tItems;
};

}  // namespace qm
