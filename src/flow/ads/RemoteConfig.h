#pragma once

#include <vector>

#include "base/Service.h"
#include "base/Value.h"

namespace qm {

/// The game server's ad and coin configuration. It lasts for the run; a field that is missing or of the wrong shape
/// leaves the present value, and a failed request changes nothing.
class RemoteConfig : public Service<RemoteConfig> {
public:
    /// Both follow each successful game login.
    void requestADSInfo();
    void requestCoinInfo();

    /// Take the decoded replies. Most of what they hold goes into the save's RunState.
    void responseADSInfo(const Value& reply);
    void responseCoinInfo(const Value& reply);

    /// The coins of a row (from 1) of the extra-words or daily-bonus table: the server's figure, else the table's own.
    int getExtraWordsCoins(int row, int tableCoins) const;
    int getDailyBonusCoins(int row, int tableCoins) const;

private:
    std::vector<int> _tExtraWordsCoins;
    std::vector<int> _tDailyBonusCoins;
};

}  // namespace qm
