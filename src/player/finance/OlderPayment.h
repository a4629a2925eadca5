#pragma once

#include <functional>
#include <string>

#include "player/finance/FinanceManager.h"

namespace qm {

/// Sells something of the older shop or its offers. A phone asks the store, behind the waiting overlay, and runs
/// `deliver` only once it is paid; the desktop delivers at once. While one payment is awaited, another is ignored.
///
/// `deliver` may run after its screen has closed, and must credit the goods all the same.
void startOlderPayment(const std::string& product, WaitingForPaidInfo awaited, std::function<void()> deliver);

}  // namespace qm
