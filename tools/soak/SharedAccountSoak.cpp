// Two games of one account, both running at once against the sandbox: they play, earn and withdraw at random, and at
// the end the account and both devices must hold what both earned less what both withdrew, to the cent.

#include <fmt/format.h>

#include <array>
#include <cmath>

#include "base/Random.h"
#include "driver/GamesOnOneAccount.h"
#include "driver/Pilot.h"
#include "screens/cashout/CashOutTips.h"
#include "soak/Trials.h"

namespace qm {
namespace {

constexpr int kSteps = 20;
constexpr int kMovesOfPlay = 15;
constexpr char kSharedDevice[] = R"({"country":"US","device_id":"0c9a7e5b3d1f4a2c8e6b4d2f0a9c7e5b"})";

long long centsOf(double dollars) { return std::llround(dollars * 100); }

/// A game of the pair, and the dollars credited on it, as its analytics told each money gain.
class Device {
public:
    explicit Device(GameProcess& game) : _tGame(game) {}

    Value run(const char* command, Table fields = {}) { return _tGame.execute(fields.set("do", command)); }
    Pilot pilot() {
        return Pilot([this](const Value& command) { return _tGame.execute(command); });
    }
    bool isOpen(const char* screen) { return Pilot::isOpen(run("state"), screen); }
    double money() { return run("state")["balances"]["UserMoney"].asNumber(); }

    /// Reads the journal, and counts the money gains in it.
    void countEarnings() {
        for (const Value& entry : run("journal")["entries"].asTable().items()) {
            const Value& args = entry["args"];
            if (entry["kind"] == "host" && args[1] == "TGA-ADD" && args[2] == "cash_over") earned += args[4].asNumber();
        }
    }

    void withdraw50() {
        for (const char* notice : {"GameWithdrawalFinish", "GameWithdrawalWait"}) {
            if (isOpen(notice)) run("back");
        }
        run("open", {{"screen", "GameWithdrawal"}, {"args", requestArgs({})}});
        run("wait", {{"seconds", 0.5}});
        submitRequest([this](const char* command, Table fields) { run(command, std::move(fields)); });
    }

    double earned = 0;

private:
    GameProcess& _tGame;
};

/// Both games, and the sandbox that this process runs for them.
class OnOneAccount {
public:
    OnOneAccount() : _tGames(kSharedDevice), _tDevices{Device(_tGames.game(0)), Device(_tGames.game(1))} {}

    Device& device(std::size_t each) { return _tDevices[each]; }
    /// Frames of one device; the sandbox's clock moves on with them.
    void wait(std::size_t each, double seconds) {
        device(each).run("wait", {{"seconds", seconds}});
        _tGames.advance(seconds);
    }
    bool startAtHome(std::size_t each) {
        device(each).run("start");
        return device(each).pilot().reachHome();
    }
    bool startAgain(std::size_t each) {
        device(each).run("restart");
        return startAtHome(each);
    }

    std::int64_t account() { return std::stoll(device(0).run("account")["account"].asText()); }
    double moneyOnTheBackend() { return _tGames.sandbox().balances(account())["money"].asNumber(); }
    double withdrawn() { return 50.0 * static_cast<double>(_tGames.sandbox().withdrawals(account()).size()); }
    /// So that the next request is not held back by one in process.
    void payOrders() { _tGames.sandbox().markWithdrawalPaid(account()); }

private:
    GamesOnOneAccount _tGames;
    std::array<Device, 2> _tDevices;
};

/// One random step's start on a device: an earning, some play, or a withdrawal that it shows the money for.
void beginStep(OnOneAccount& pair, std::size_t each, RandomSource& dice) {
    Device& device = pair.device(each);
    switch (dice.between(0, 2)) {
        case 0: device.run("earn", {{"dollars", static_cast<double>(dice.between(100, 3000)) / 100}}); break;
        case 1:
            for (int move = 0; move < kMovesOfPlay; ++move) device.pilot().playOn();
            break;
        default:
            if (device.money() >= 50) device.withdraw50();
            break;
    }
}

/// Steps on either device at random. A step at a time: each step's calls are answered before the other's next. With
/// `overlapping`, the other device's step begins before the frames that answer this one's, a frame of each in turn.
std::string playOnOneAccount(std::uint64_t seed, bool overlapping) {
    OnOneAccount pair;
    if (!pair.startAtHome(0) || !pair.startAtHome(1)) return "home cannot be reached";
    RandomSource dice(seed);
    for (int step = 0; step < kSteps; ++step) {
        const std::size_t each = dice.between(0, 1);
        beginStep(pair, each, dice);
        if (overlapping) {
            beginStep(pair, 1 - each, dice);
            for (int frame = 0; frame < 60; ++frame) pair.wait(frame % 2 == 0 ? each : 1 - each, 1 / 30.0);
        } else {
            pair.wait(each, 2);
        }
        pair.payOrders();
    }
    for (const std::size_t each : {0, 1}) pair.device(each).countEarnings();
    for (const std::size_t each : {0, 1, 0}) {
        if (!pair.startAgain(each)) return "home cannot be reached again";
    }
    const double earned = pair.device(0).earned + pair.device(1).earned;
    const long long due = centsOf(earned - pair.withdrawn());
    const std::array figures{pair.moneyOnTheBackend(), pair.device(0).money(), pair.device(1).money()};
    for (const double figure : figures) {
        if (centsOf(figure) != due) {
            return fmt::format(
                "earned ${:.2f}, withdrew ${:.0f}: the account holds ${:.2f}, the devices ${:.2f} and "
                "${:.2f}, so {} ${:.2f}",
                earned, pair.withdrawn(), figures[0], figures[1], figures[2], centsOf(figure) > due ? "made" : "lost",
                std::abs(static_cast<double>(centsOf(figure) - due)) / 100);
        }
    }
    return "";
}

Trials trialsOf(int amount, std::uint64_t seed, bool overlapping) {
    Trials trials;
    for (int trial = 0; trial < amount; ++trial, ++seed) {
        trials.push_back({fmt::format("seed-{}", seed), [=] { return playOnOneAccount(seed, overlapping); }});
    }
    return trials;
}

}  // namespace

Trials sharedAccountTrials(int amount, std::uint64_t seed) { return trialsOf(amount, seed, false); }

Trials overlappingAccountTrials(int amount, std::uint64_t seed) { return trialsOf(amount, seed, true); }

}  // namespace qm
