#pragma once

#include <memory>
#include <string>

#include "engine/io/KeyValueStore.h"
#include "player/finance/FinanceManager.h"
#include "player/finance/RemoteManager.h"
#include "player/net/AccountClient.h"
#include "player/net/GameServerClient.h"
#include "player/save/SaveManager.h"
#include "player/user/TimeManager.h"
#include "player/user/UserManager.h"

namespace qm {

/// The services of this floor, but for the money ledger and the login, which the game hands their ports
/// (app/AccountServices.h). It needs those of the floors below, the HttpClient among them, and commits the save at
/// the end of every frame.
class Player : public Owner {
public:
    /// Switches the host's save encoding on, after which getStr and setStr work; loadSavings() is left to the caller.
    /// A save whose key is lost is set aside. Null, with a line for the player in `error`, when nothing could be saved.
    static std::unique_ptr<Player> create(KeyValueStore& store, std::string& error);

    ~Player() { commit(); }

    /// Saves, and gives the last upload a short time to finish, and the requests that its replies send, each once the
    /// commit that it was held for is made. Call it at quit, once the last rewards are credited.
    void shutdown();

private:
    explicit Player(KeyValueStore& store);

    /// The toast of a commit that failed in the frame before, unless another has told of it.
    void tellOfASaveFailure();
    void waitForTheLastUpload();
    /// Durably when it releases a request held for it.
    void commit(bool withEnergyClock = true);

    KeyValueStore& _tStore;
    SaveManager _tSave;
    FinanceManager _tFinance;
    RemoteManager _tRemote;
    TimeManager _tTime;
    UserManager _tUser;
    AccountClient _tAccount;
    GameServerClient _tGameServer;
    bool _bSetAsideUntold;
    bool _bSaveFailureUntold = false;
    float _nEnergyClockUnsaved = 0;
};

}  // namespace qm
