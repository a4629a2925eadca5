#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "base/Value.h"
#include "player/money/MoneyReply.h"
#include "player/net/InviteRewardRules.h"

namespace qm {

/// The invitation rewards sent to the backend and not yet settled. They are saved before they are sent, so that a
/// reply that accepted nothing, or was lost to the network or to a restart, is settled by a later invitation list, and
/// credited once. No reply but an acceptance settles anything: the backend may have paid and then failed to say so.
///
/// Amounts go by the invitation's id as text, as the requests name them.
class InviteRewardLedger {
public:
    /// Call it in the frame that sends them, whose commit then comes before the request leaves.
    void remember(InviteReward reward, const Table& amounts);
    /// What the reply means for the rewards that its request named: the money to credit now.
    double settle(InviteReward reward, const Table& amounts, MoneyReply reply);

    /// Marks an invitation list request as it is sent; its reply can settle only what was lost before.
    std::uint64_t stampList() { return ++_nStamp; }
    /// Settles every lost reward that the list tells of: the money to credit now.
    double settleByList(const Value& list, std::uint64_t listStamp);

    /// Sent, and neither answered nor told of by a list since, in this run or an earlier one.
    bool isOpen(InviteReward reward, const std::string& id) const;
    /// Credited in this run. A list that was slow to arrive may still show it as due.
    bool wasCredited(InviteReward reward, const std::string& id) const;

private:
    using Entry = std::pair<InviteReward, std::string>;

    void forget(InviteReward reward, const std::string& id);

    std::uint64_t _nStamp = 0;
    std::set<Entry> _tInFlight;
    /// When each reply of this run came without an acceptance. What an earlier run sent counts as lost before this run
    /// began.
    std::map<Entry, std::uint64_t> _tLostAt;
    std::set<Entry> _tCredited;
};

}  // namespace qm
