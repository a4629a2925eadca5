#pragma once

#include "screens/cashout/RequestDialogSteps.h"
#include "support/game/TwoDevicesTest.h"

namespace qm {

/// One player's two phones, which cash out.
class TwoPhonesTest : public RequestDialogSteps<TwoDevicesTest> {
protected:
    /// Asks for a $50 order through the request dialog, after the paid notice if one is shown, and lets it be answered.
    /// A dialog still open then, its request unsettled, is closed.
    void withdraw50() {
        if (isOpen("GameWithdrawalFinish")) tap("GameWithdrawalFinish", "Button_1");
        openRequestDialog();
        submit();
        wait(0.4);
        if (isOpen("GameWithdrawal")) back();
        wait(0.5);
    }
};

}  // namespace qm
