#include "player/save/WithdrawalSave.h"

#include "base/Log.h"
#include "player/save/SavedValues.h"

namespace qm {
namespace {

constexpr char kKey[] = "sentWithdrawal";

}  // namespace

void WithdrawalSave::saveSentWithdrawal(SentWithdrawal request) {
    saveTable(kKey, {{"wd_note", request.wd_note},
                     {"amount", request.amount},
                     {"brillianceNum", request.brillianceNum},
                     {"sentAt", request.sentAt}});
    sentWithdrawal = std::move(request);
    _bReplyDue = true;
}

void WithdrawalSave::forgetSentWithdrawal() { deleteField(sentWithdrawal, kKey); }

void WithdrawalSave::loadWithdrawal() {
    // A load may come while the reply is due, for a switch of language; what the save holds is the same record then.
    if (isWithdrawalReplyDue()) return;
    sentWithdrawal.reset();
    if (!findStr(kKey)) return;
    const Value saved = getSavedTable(kKey);
    const std::string note = saved["wd_note"].asText();
    const double amount = saved["amount"].asNumber();
    if (note.empty() || amount <= 0 || !saved["sentAt"].isNumber()) {
        logWarning("the saved withdrawal request is unreadable and is dropped: nothing is taken for it");
        return deleteStr(kKey);
    }
    sentWithdrawal = SentWithdrawal{note, amount, saved["brillianceNum"].asInt(), saved["sentAt"].asInt64()};
}

}  // namespace qm
