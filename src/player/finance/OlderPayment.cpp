/*
 * On a phone, _tWaitingForPaidInfo serves as the lock: set before the store is asked, cleared by
 * its reply.
 */
#include "player/finance/OlderPayment.h"

#include "host/HelpFunc.h"
#include "host/Platform.h"
#include "ui/UIManager.h"

namespace qm {

void startOlderPayment(const std::string& product, WaitingForPaidInfo awaited, std::function<void()> deliver) {
    if (!isMobilePlatform()) return deliver();
    FinanceManager& finance = FinanceManager::getInstance();
    // The default id, -1, marks that no payment is awaited, so `awaited` must carry another.
    if (finance._tWaitingForPaidInfo.id != WaitingForPaidInfo{}.id) return;

    finance._tWaitingForPaidInfo = awaited;
    UIManager::getInstance().addWaitingLayerRef();
    host().pay(product, finance.bind([&finance, deliver = std::move(deliver)](bool paid) {
        // Cleared before `deliver` runs, and also when the reply is unpaid.
        finance._tWaitingForPaidInfo = {};
        UIManager::getInstance().subWaitingLayerRef();
        if (paid) deliver();
    }));
}

}  // namespace qm
