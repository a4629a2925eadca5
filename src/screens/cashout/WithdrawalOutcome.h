#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Value.h"
#include "player/save/WithdrawalSave.h"

// What becomes of a withdrawal request once it is sent, whether or not its dialog is still open. Each request is taken
// from the balance at most once: its saved record is forgotten in the same frame as it is taken. Only the backend's
// own records decide: an acceptance, or a readable order list of the account that sent it.

namespace qm {

/// The account signed in now, the user table's user id; empty before the first login.
std::string presentAccount();

/// Saves the record; call it in the frame that sends the request, which leaves only after the frame is saved.
void rememberSentWithdrawal(const SentWithdrawal& sent);
/// The backend has no such order: forgets the record, and the request may be made again.
void forgetSentWithdrawal(const SentWithdrawal& sent);
/// The backend has the order: forgets the record and takes what the order costs from the balance, unless the record has
/// been settled already.
void takeSentWithdrawal(const SentWithdrawal& sent);

/// What was known when an order list was asked for, which decides what its reply may settle and stand for.
struct OrderListAsked {
    std::string userId;
    /// The account's request whose reply has been heard or lost, or one of the version before that no account has
    /// adopted yet. A list asked for while the reply may still come could be older than the order.
    std::optional<SentWithdrawal> unknown;
    double runSeconds = 0;
    /// None of the account's requests was under way, or unsettled, so the list can stand for what the backend has.
    bool mayStandAsLast = false;
    int sentBefore = 0;
};

OrderListAsked askingOrderList();
/// Settles what the list can tell of, and keeps it as the account's last list if it may stand as one.
void settleByOrderList(const OrderListAsked& asked, const std::vector<Value>& orders);

/// What the balance must keep back for the requests of other accounts, which wait until those sign in again: dollars,
/// or brilliance.
double heldForOtherAccounts(bool isBrilliance);

}  // namespace qm
