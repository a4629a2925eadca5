#pragma once

#include <string>

#include "screens/cashout/CashOutTips.h"

namespace qm {

/// The request dialog as the player plays it, for a game test of one device or of two (`Game`).
template <class Game>
class RequestDialogSteps : public Game {
protected:
    void openRequestDialog(const WithdrawalRequest& request = {}) {
        this->open("GameWithdrawal", requestArgs(request));
    }

    /// Types on at the end of the entry, and confirms it with the return key if asked.
    void type(const char* entry, const std::string& text, bool isConfirmed = true) {
        this->tap("GameWithdrawal", entry);
        this->run("type", {{"text", text}, {"enter", isConfirmed}});
    }

    /// Types into both entries, confirms them and submits.
    void submit(const std::string& first = "a@example.org", const std::string& second = "a@example.org") {
        type("TextField_2", first);
        type("TextField_2_0", second);
        this->tap("GameWithdrawal", "Button_1");
        this->wait(0.6);
    }
};

}  // namespace qm
