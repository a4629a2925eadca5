#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "player/save/SavedTypes.h"

namespace qm {

struct ShareInfo {
    int isShareUser = 0;  ///< 1: the game was installed through an invitation.

    bool operator==(const ShareInfo&) const = default;
};

/// Who the player is to the two servers, and what goes by the account and its days.
class AccountSave {
public:
    std::int64_t _nUid = 0;     ///< At the game server; 0: none yet.
    std::string _strFid = "0";  ///< At Facebook; "0": none.
    std::string _strIsBindingFB = "0";
    std::optional<ShareInfo> _shareInfo;  ///< Kept only in the user game data.

    int _userSheild = 0;           ///< Above 0 the cash features show.
    std::int64_t last_login = 0;   ///< In milliseconds.
    EpochSeconds finished_ts = 0;  ///< When the last withdrawal that was announced was paid.
    EpochSeconds moneyBuyTime = 0;
    double moneyBuyCost = 0;
    int addShareSuc = 0;

    int gameDayCount = 1;
    double dayMoneyCount = 0;
    double dayCoinCount = 0;
    int dayCashShowCount = 0;
    int levelOpenMoneyReward = 0;  ///< 1: a cash box was opened in the present level.

    // The account is young enough for the English new-player levels of the first, or the second, kind.
    bool newUser = false;
    bool newUser31 = false;

    void saveUID(std::int64_t uid);
    void saveFID(std::string fid);
    void bindingFB(std::string state);

    // Secrets: never log them.
    std::string getUserCookie() const;
    void saveUserCookie(const std::string& cookie);
    std::string getUserLoginInfo() const;
    void saveUserLoginInfo(const std::string& json);

    int getSheild() const { return _userSheild; }
    /// The one rule of cash mode: money is dollars, and the cash features show.
    bool isCashMode() const { return _userSheild > 0; }
    /// Does nothing once the flag is above 0.
    void saveSheild(int value);
    int getClickTenSheild() const;
    void saveClickTenSheild(int value);

    bool isShareUser() const { return _shareInfo && _shareInfo->isShareUser == 1; }
    void setShareUser() { _shareInfo = ShareInfo{1}; }
    /// One more.
    void saveAddShareSuc();
    int getAddShareSuc() const { return addShareSuc; }

    /// True until the first money has been noted.
    bool getFirstGetMoney() const;
    void setFirstGetMoney();
    void setFinished_ts(EpochSeconds paidTime);

    /// Only the first call counts.
    void saveMoneyBuyTime();
    EpochSeconds getMoneyBuyTime() const { return moneyBuyTime; }
    /// Adds to the sum.
    void saveMoneyBuyCost(double cost);
    double getMoneyBuyCost() const { return moneyBuyCost; }

    /// Takes the user table's login time.
    void saveLastLogin();
    std::int64_t getLastLogin() const { return last_login; }

    /// Follows a login: a new account day restarts the day's counters.
    void updateDayData();
    void setGameDayCount(int day);
    void addDayMoneyCount(double amount);
    void addDayCoinCount(double amount);
    void addDayCashShowCount(int count);
    void setLevelOpenMoneyReward(int opened);

protected:
    void loadAccount();
};

}  // namespace qm
