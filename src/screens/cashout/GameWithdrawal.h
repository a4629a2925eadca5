#pragma once

#include <string>

#include "screens/cashout/CashOutPage.h"
#include "screens/cashout/CashOutTips.h"

namespace qm {

class TextField;

/// Takes the payout address twice and sends the request. Arguments: wd_note, amount, brillianceNum.
class GameWithdrawal : public CashOutPage {
public:
    GameWithdrawal() : CashOutPage("GameWithdrawal") {}

    void update(float dt) override;
    /// Also lets a new submit through, or stops it.
    void resetBtn(bool enabled);

private:
    void initData(const Args& args) override { _tRequest = requestOfArgs(args); }
    void initView(const Args& args) override;
    void initContrl(const Args& args) override;

    /// Only what an entry held when the player confirmed it with the return key counts.
    void confirmOnReturn(TextField& entry, std::string& confirmed);
    /// The submit button. The withdrawal book sends the request, and tells what became of it.
    void openWitView();

    WithdrawalRequest _tRequest;
    /// The confirmed texts of the two entries.
    std::string inputStr;
    std::string inputStr1;
    TextField* _pEntry = nullptr;
    TextField* _pSecondEntry = nullptr;
    Widget* _pSubmit = nullptr;
    /// A request, or the list read before it, is under way.
    bool requesting = false;
};

}  // namespace qm
