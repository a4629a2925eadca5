#pragma once

#include <vector>

#include "base/Value.h"
#include "player/save/WithdrawalSave.h"

// What becomes of a withdrawal request once it is sent, whether or not its dialog is still open. Each request is taken
// from the balance at most once: its saved record is forgotten in the same frame as it is taken.

namespace qm {

/// Saves the record; call it in the frame that sends the request, which leaves only after the frame is saved.
void rememberSentWithdrawal(const SentWithdrawal& sent);
/// Nothing was stored.
void forgetSentWithdrawal();
/// The backend has the order: forgets the record and takes what the order costs from the balance, unless the record has
/// been settled already.
void takeSentWithdrawal(const SentWithdrawal& sent);
/// Settles a request whose reply was lost by an order list asked for after that. Does nothing once it is settled.
void settleLostWithdrawal(const SentWithdrawal& lost, const std::vector<Value>& orders);

}  // namespace qm
