#pragma once

#include "screens/cashout/CashOutPage.h"

// The dialogs that only tell something about money, and close.

namespace qm {

/// What the money counter opens on iOS in diamond mode. Nothing is bought there.
class BuyCoin : public CashOutPage {
public:
    BuyCoin() : CashOutPage("BuyCoin") {}

private:
    void initView(const Args& args) override;

    void updateLanguage() { showTaggedTexts({"Title", "dec", "Text_6_0"}); }
};

/// How brilliance is earned.
class BillianceTipsNode : public CashOutPage {
public:
    BillianceTipsNode() : CashOutPage("BillianceTipsNode") {}

private:
    void initContrl(const Args&) override { closeOnPress("Button_2"); }
};

/// The older cash-out dialog's explanation.
class CashTipDialog : public CashOutPage {
public:
    CashTipDialog() : CashOutPage("CashTipDialog") {}

private:
    void initContrl(const Args& args) override;
};

/// Shows an amount of dollars: the argument, as `amount` or as the only item of a list, or else the balance.
class GameWithdrawalGuide : public CashOutPage {
public:
    GameWithdrawalGuide() : CashOutPage("GameWithdrawalGuide") {}

private:
    void initView(const Args& args) override;
};

}  // namespace qm
