#pragma once

#include <vector>

#include "screens/cashout/CashOutPage.h"
#include "screens/cashout/CashOutTips.h"

namespace qm {

/// The cash-out screen: three items, and for the chosen one why it can or cannot be cashed out. It shows what the
/// withdrawal book has, and shows it anew when that changes, as when the book has read its orders at the end of the
/// minute of doubt of a request.
class Withdrawal : public CashOutPage {
public:
    Withdrawal() : CashOutPage("Withdrawal") {}

private:
    void initView(const Args& args) override;
    void initContrl(const Args& args) override;

    /// The first list has come, readable or not.
    void showOrders();
    void offerSmallItem();
    void showBalances();
    void showOrderState();
    void checkItemTip();
    void showChooseTip();

    void onTouchItem(CashOutItem item);
    /// The action button.
    void onButtonCloseClicked();
    void closeView();

    /// As the ledger has them: the account's last list, after its requests that may be orders in process.
    OrderState presentOrders() const;

    bool _bShown = false;
    CashOutItem itemType = CashOutItem::kNone;
    /// Those on offer.
    std::vector<Widget*> _tItems;
};

}  // namespace qm
