#pragma once

#include "screens/cashout/CashOutPage.h"
#include "screens/cashout/WithdrawalRules.h"

namespace qm {

/// The cash-out screen: three items, and for the chosen one why it can or cannot be cashed out.
class Withdrawal : public CashOutPage {
public:
    Withdrawal() : CashOutPage("Withdrawal") {}

    /// A request has gone out, of which a list asked for before may not know.
    void onRequestSent();
    /// The backend has the order, which is pending from now on.
    void onOrderTaken(const std::string& note);
    /// It has not, and the screen's list stands.
    void onRequestFailed();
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

    /// With a request whose outcome is not known yet as an order in process.
    OrderState presentOrders() const;

    /// As the screen's list and the orders taken since have them.
    OrderState _tOrders;
    bool _bSentSinceList = false;
    CashOutItem itemType = CashOutItem::kNone;
    /// Those on offer.
    std::vector<Widget*> _tItems;
};

}  // namespace qm
