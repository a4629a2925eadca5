/*
 * Runs a driver in a forked child and talks to it over two pipes. The constructor forks, and the
 * child stays in serve() for the rest of its life. In the parent, execute() writes one command and
 * blocks until its one reply arrives. Closing the command pipe ends the child's loop, which
 * releases the game and exits.
 */
#include "driver/GameProcess.h"

#include <sys/wait.h>
#include <unistd.h>

#include <memory>

#include "base/Json.h"
#include "player/finance/FinanceManager.h"
#include "player/user/UserManager.h"

namespace qm {
namespace {

Table failed(std::string why) { return {{"ok", false}, {"error", std::move(why)}}; }

/// The child's side: the game, and a line of reply for each line of command, until the end of its input.
[[noreturn]] void serve(DriverOptions options, std::FILE* commands, std::FILE* replies) {
    std::string error = "it was not opened";
    std::unique_ptr<Driver> driver;
    char* line = nullptr;
    std::size_t size = 0;
    while (getline(&line, &size, commands) > 0) {
        const Value command = parseJson(line).value_or(Value());
        Table reply{{"ok", true}};
        if (command["do"] == "launch" || command["do"] == "restart") {
            // The old driver outlives its game, so its clock can still be read below and the next
            // game goes on from that time.
            if (driver) driver->execute(Table{{"do", command["kills"].asBool() ? "kill" : "quit"}});
            if (driver) options.clock = driver->getClock().now();
            // Stays in `options`, so later restarts use the same server.
            if (command["server"].isText()) options.game.server = command["server"].asText();
            // Released first, so that the old driver is gone before open() builds the new one.
            driver.reset();
            driver = Driver::open(options, error);
            if (!driver) reply = failed("the game did not open: " + error);
        } else if (!driver) {
            reply = failed("the game did not open: " + error);
        } else if (command["do"] == "earn") {
            FinanceManager::getInstance().addValueByFinanceType(kType::kFinance::kMoney, command["dollars"].asNumber());
        } else if (command["do"] == "account") {
            reply.set("account", UserManager::getInstance().getUserTable().user_id);
        } else {
            reply = driver->execute(command);
        }
        std::fputs((toJson(reply) + "\n").c_str(), replies);
        std::fflush(replies);
    }
    std::free(line);
    driver.reset();
    // Skips the exit handlers and static destructors that the child inherited from its parent.
    _exit(0);
}

}  // namespace

GameProcess::GameProcess(DriverOptions options) {
    int down[2];
    int up[2];
    if (pipe(down) != 0 || pipe(up) != 0) return;
    // Text still buffered at the fork would exist in both processes and could be written twice.
    std::fflush(nullptr);
    _nChild = fork();
    if (_nChild == 0) {
        // While the child held this end, it would never see the end of its input.
        close(down[1]);
        close(up[0]);
        serve(std::move(options), fdopen(down[0], "r"), fdopen(up[1], "w"));
    }
    close(down[0]);
    // Likewise, the parent sees the end of the replies just when no process holds this end open.
    close(up[1]);
    _pToChild = fdopen(down[1], "w");
    _pFromChild = fdopen(up[0], "r");
}

GameProcess::~GameProcess() {
    // Must come before waitpid(), since the child exits when its input ends.
    if (_pToChild) std::fclose(_pToChild);
    if (_pFromChild) std::fclose(_pFromChild);
    if (_nChild > 0) waitpid(_nChild, nullptr, 0);
}

Table GameProcess::execute(const Value& command) {
    if (!_pToChild || !_pFromChild) return failed("no process");
    std::fputs((toJson(command) + "\n").c_str(), _pToChild);
    std::fflush(_pToChild);
    char* line = nullptr;
    std::size_t size = 0;
    const bool isRead = getline(&line, &size, _pFromChild) > 0;
    const Value reply = isRead ? parseJson(line).value_or(Value()) : Value();
    std::free(line);
    return reply.isTable() ? reply.asTable() : failed("the game's process has ended");
}

}  // namespace qm
