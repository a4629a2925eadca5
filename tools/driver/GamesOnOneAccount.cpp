/*
 * Starts two game processes that answer the host's questions alike, then launches both against the
 * URL of one sandbox. The order in the constructor matters: the sandbox runs by the clock, and the
 * games can be told to launch only once the sandbox has a URL to give them. `submitRequest` needs
 * none of this and reaches a game only through the `run` it is given.
 */
#include "driver/GamesOnOneAccount.h"

#include <stdexcept>

#include "base/Files.h"

namespace qm {

GamesOnOneAccount::GamesOnOneAccount(const std::string& device) {
    const Table host{{"getLoadingResultOK", 1}, {"getLittleCashLevel", 1}, {"getDeviceID", device}};
    for (std::size_t each = 0; each < _pGames.size(); ++each) {
        DriverOptions options;
        options.game.dataFolder = _tFolders[each].path();
        options.game.settings.set("host", host);
        _pGames[each] = std::make_unique<GameProcess>(options);
    }
    // A clock is a service, and the sandbox has threads: both come after the games' processes.
    _pClock = std::make_unique<ManualClock>(DriverOptions().clock);
    std::string error;
    _pSandbox = Sandbox::start({_tSandboxFolder.path(), resourceFolder()}, *_pClock, error);
    // The exception leaves the constructor, so the members built so far, the game processes among
    // them, are destroyed on the way out.
    if (!_pSandbox) throw std::runtime_error("the sandbox did not start: " + error);
    for (const auto& game : _pGames) game->execute(Table{{"do", "launch"}, {"server", _pSandbox->url()}});
}

void submitRequest(const std::function<void(const char* command, Table fields)>& run) {
    for (const char* entry : {"TextField_2", "TextField_2_0"}) {
        run("tap", {{"screen", "GameWithdrawal"}, {"widget", entry}});
        run("type", {{"text", "a@example.org"}, {"enter", true}});
    }
    run("tap", {{"screen", "GameWithdrawal"}, {"widget", "Button_1"}});
}

}  // namespace qm
