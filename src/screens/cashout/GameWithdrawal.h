#pragma once

#include "screens/cashout/CashOutPage.h"
#include "screens/cashout/WithdrawalRules.h"

namespace qm {

class TextField;

/// Takes the payout address twice and sends the request. Arguments: wd_note, amount, brillianceNum.
class GameWithdrawal : public CashOutPage {
public:
    GameWithdrawal() : CashOutPage("GameWithdrawal") {}

    void update(float dt) override;

private:
    void initData(const Args& args) override { _tRequest = WithdrawalRequest::fromArgs(args); }
    void initView(const Args& args) override;
    void initContrl(const Args& args) override;

    /// The submit button.
    void openWitView();
    void resetBtn(bool enabled);

    WithdrawalRequest _tRequest;
    TextField* _pEntry = nullptr;
    TextField* _pSecondEntry = nullptr;
    Widget* _pSubmit = nullptr;
};

}  // namespace qm
