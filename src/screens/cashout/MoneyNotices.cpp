/*
 * Fills in three small money dialogs as they are built and wires their buttons to close them; none
 * of them sends or changes an amount.
 */
#include "screens/cashout/MoneyNotices.h"

#include "player/finance/FinanceManager.h"
#include "screens/common/TopBar.h"
#include "ui/CloseButton.h"

namespace qm {

void BuyCoin::initView(const Args&) {
    for (const char* button : {"Button_2", "Button_3"}) onRelease(button, [this] { closeSelf(); });
    showBalance(*find<Text>("addCount"), kType::kFinance::kMoney);
    updateLanguage();
    listenTo(kType::kEvent::kUpdateLanguage, [this] { updateLanguage(); });
}

void CashTipDialog::initContrl(const Args&) {
    showSandboxNote();
    for (const char* button : {"closeBtn", "earnBtn"}) wireCloseButton(*this, *find<Widget>(button));
}

void GameWithdrawalGuide::initView(const Args& args) {
    // A missing, zero or negative amount falls through to the player's balance, so an argument of
    // 20 shows 20 and an argument of 0 shows what the player holds.
    const double given = args["amount"].asNumber(args[1].asNumber());
    const double amount =
        given > 0 ? given : FinanceManager::getInstance().getValueByFinanceType(kType::kFinance::kMoney);
    showTaggedTexts({"Text_1", "ok"});
    setText("Text_2", "$" + numberText(amount));
    wireCloseButton(*this, *find<Widget>("Button_1"));
}

}  // namespace qm
