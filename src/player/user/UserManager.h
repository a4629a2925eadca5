#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Service.h"
#include "base/Strings.h"
#include "base/Value.h"

namespace qm {

/// The account as the login reply describes it.
struct UserTable {
    std::string user_id;  ///< Empty before the first login.
    double coin = 0;
    double money = 0;
    std::int64_t create_time = 0;  ///< In milliseconds, like login_time; 0 when the reply has none.
    std::int64_t login_time = 0;
    std::string country;
    double ratio = 1;  ///< Scales the money for invitations.
};

/// Holds the account, and keeps the backend's copy of the user game data in step with the device's.
///
/// Uploads go one at a time, each with the newest record, so none can overtake another. They wait until the account's
/// own record has arrived, lest they overwrite one that the device has not seen.
class UserManager : public Service<UserManager> {
public:
    /// Takes the user record of a whole login, whose `coin` and `money` are what the ledger's merge left on the device
    /// (MoneyLedger::signIn). Uploads wait until that account's own record has arrived.
    void setUserTable(const Value& table);
    const UserTable& getUserTable() const { return _tUserTable; }
    /// The login time of a login reply that only read the account's figures: the user record keeps it as a whole
    /// login's, while the rest of the account stays as that login left it. A reply without one changes nothing. (The
    /// money books hear the same time with the figures, MoneyClock::figuresRead.)
    void takeLoginTime(const Value& loginTime);

    /// Takes the backend's record, unless the device holds one for this user that was never acknowledged and has no
    /// fewer levels cleared: that one is kept and sent.
    void setUserGameData(const Value& record);
    /// The record that the backend is known to hold; nil from the start of an upload until it is acknowledged.
    const Value& getUserGameData() const { return _tKnownRecord; }

    void upload();
    /// Uploads unless the backend has the present record, or is being sent it.
    void checkSynDataToServer();
    bool isUploading() const { return !_tRecordInFlight.isNil(); }

private:
    bool holdsNewerRecordThan(const Value& serverRecord) const;
    void sendIfDue();
    void onUploadAnswered(const std::string& userId, int status);

    UserTable _tUserTable;
    Value _tKnownRecord;
    Value _tRecordInFlight;
    bool _bRecordArrived = false;  ///< For the user of _tUserTable.
    bool _bUploadDue = false;
};

/// The login's user id, read as every id of a reply is.
inline std::string userIdOf(const Value& id) { return idOf(id); }

/// Uploads the user game data.
inline void synUserGameData() { UserManager::getInstance().upload(); }

}  // namespace qm
