#pragma once

#include <optional>
#include <string>

#include "player/save/SavedTypes.h"

namespace qm {

/// A withdrawal request as it was sent to the account backend.
struct SentWithdrawal {
    std::string wd_note;
    double amount = 0;
    /// What a brilliance order costs; 0 for one paid in dollars.
    int brillianceNum = 0;
    /// By the device clock, in whole seconds.
    EpochSeconds sentAt = 0;

    bool operator==(const SentWithdrawal&) const = default;
};

/// The withdrawal request whose outcome is not known yet. It is saved before the request goes out, so that a reply
/// lost to a closed connection or a quit still leaves a record that a later order list can settle.
class WithdrawalSave {
public:
    std::optional<SentWithdrawal> sentWithdrawal;

    /// Its reply may still arrive in this run; never true after a load.
    bool isWithdrawalReplyDue() const { return sentWithdrawal && _bReplyDue; }
    /// Sent, with no reply heard: only an order list drawn up from now on can tell what became of it.
    bool isWithdrawalOutcomeUnknown() const { return sentWithdrawal && !_bReplyDue; }

    void saveSentWithdrawal(SentWithdrawal request);
    void setWithdrawalReplyLost() { _bReplyDue = false; }
    void forgetSentWithdrawal();

protected:
    void loadWithdrawal();

private:
    bool _bReplyDue = false;
};

}  // namespace qm
