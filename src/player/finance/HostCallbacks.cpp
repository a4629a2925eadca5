/*
 * Connects the host to the save and the balances: registerHostCallbacks hands over the callbacks,
 * and a reward box that arrives through one of them is split between FinanceManager, for the
 * currencies, and SaveManager, for the tools.
 */
#include "player/finance/HostCallbacks.h"

#include "base/Json.h"
#include "base/Log.h"
#include "host/HelpFunc.h"
#include "player/finance/FinanceManager.h"
#include "player/save/SaveManager.h"
#include "player/save/SavedValues.h"
#include "player/user/UserProperties.h"

namespace qm {
namespace {

/// A field that is missing counts as 0.
void creditRewardBox(const std::string& json) {
    // Text that fails to parse becomes a default Value, so the table check below turns it away
    // too.
    const Value box = parseJson(json).value_or(Value());
    if (!box.isTable()) {
        logWarning("the host's reward box is no JSON object; nothing was credited");
        return;
    }
    FinanceManager& finance = FinanceManager::getInstance();
    // A box of {"coin": 50} changes the coins alone, since adding an amount of 0 does nothing.
    finance.addValueByFinanceType(kType::kFinance::kCoin, amountOf(box["coin"]));
    finance.addValueByFinanceType(kType::kFinance::kMoney, amountOf(box["money"]));
    finance.addValueByFinanceType(kType::kFinance::kStrength, amountOf(box["energy"]));

    SaveManager& save = SaveManager::getInstance();
    save.addBombTool(countOf(box["bomb"]));
    save.addPointTool(countOf(box["directionalCues"]));
    save.addRandomTool(countOf(box["commonCues"]));
}

}  // namespace

void registerHostCallbacks() {
    SaveManager& save = SaveManager::getInstance();
    host().setBoxTimeFun(save.bind([&save](int seconds) { save.luckyCardTime = countOf(seconds); }));
    host().setBoxRewardFun(save.bind(&creditRewardBox));
    FinanceManager::getInstance().synUserRes(true);
    // The pass is read anew at each call from the host, not fixed at registration.
    host().setClientMoneyPassFun(save.bind([] { host().setClientMoneyPass(getClientMoneyPass()); }));
}

}  // namespace qm
