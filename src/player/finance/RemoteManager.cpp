#include "player/finance/RemoteManager.h"

#include "host/HelpFunc.h"
#include "player/finance/FinanceManager.h"

namespace qm {

void RemoteManager::update(float) {
    offer(kType::kFinance::kCoin, host().getRewardCoin());
    offer(kType::kFinance::kMoney, host().getRewardMoney());
}

void RemoteManager::offer(kType::kFinance kind, double amount) {
    // The host is never told of the credit and may go on reporting the reward, hence only one a run.
    if (!_pCheckBinding || !(amount > 0)) return;
    _pCheckBinding = false;
    FinanceManager& finance = FinanceManager::getInstance();
    rewardArrived.emit(kind, amount,
                       finance.bind([&finance, kind, amount] { finance.addValueByFinanceType(kind, amount); }));
}

}  // namespace qm
