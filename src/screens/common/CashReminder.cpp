/*
 * Derives the reminder afresh from each level number: 199 switches it on, 200 off.
 */
#include "screens/common/CashReminder.h"

#include "host/HelpFunc.h"

namespace qm {

void updateCashReminder(int levelNumber) {
    constexpr int kFirstLevelWithout = 200;
    host().switchLittleCashNotification(levelNumber < kFirstLevelWithout);
}

}  // namespace qm
