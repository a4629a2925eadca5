#pragma once

#include <gmock/gmock.h>

#include <array>
#include <functional>
#include <string>

#include "driver/GamesOnOneAccount.h"

namespace qm {

/// One player's two phones, "A" and "B", both running at once on one account of one sandbox, which this process runs:
/// each game in a process of its own, with a data folder of its own, both sharing the device id, so that both sign in
/// to one account. The sandbox's clock moves on with the waits of either. The test steps them in turn, a command at a
/// time, so each step's calls are answered before the other's next. Neither has started when the test begins.
class RunningPhonesTest : public testing::Test {
protected:
    enum Device { kA, kB };

    /// A phone: its game, and the steps that the tests take on it. A command that fails, fails the test.
    class Phone {
    public:
        /// `timePassed` hears the seconds of each wait.
        Phone(GameProcess& game, std::function<void(double)> timePassed)
            : _tGame(game), _funcTimePassed(std::move(timePassed)) {}

        Table run(const char* command, Table fields = {});
        void put(Table values) { run("put", {{"values", std::move(values)}}); }
        /// Starts, and waits for the home screen.
        void startAtHome();
        /// Ends the run, by a quit or a kill, and starts again at the home screen.
        void startAgain(bool kills = false);
        void wait(double seconds) {
            run("wait", {{"seconds", seconds}});
            _funcTimePassed(seconds);
        }
        void tap(const std::string& screen, const std::string& widget) {
            run("tap", {{"screen", screen}, {"widget", widget}});
        }
        bool isOpen(const std::string& screen);

        /// As if by playing: the report of the new balance follows.
        void earn(double dollars);
        /// Closes the notice of an order paid, if it is shown.
        void closePaidNotice();
        /// Opens the request dialog of the $50 order, after the paid notice if one is shown.
        void openRequestDialog();
        /// Types the address into both entries and submits, and lets it be answered. A dialog still open then is
        /// closed.
        void submit();
        void withdraw50() {
            openRequestDialog();
            submit();
        }

        double money() { return run("state")["balances"]["UserMoney"].asNumber(); }
        std::int64_t account() { return std::stoll(run("account")["account"].asText()); }

    private:
        GameProcess& _tGame;
        std::function<void(double)> _funcTimePassed;
    };

    RunningPhonesTest();

    Phone& phone(Device device) { return _tPhones[device]; }
    /// The account's money on the sandbox, as the next login would read it.
    double moneyOnTheBackend() { return _tGames.sandbox().balances(phone(kA).account())["money"].asNumber(); }
    /// The account's withdrawal orders on the sandbox, paid or in process.
    std::size_t orders() { return _tGames.sandbox().withdrawals(phone(kA).account()).size(); }
    /// The account's orders in process are paid now.
    bool payOrders() { return _tGames.sandbox().markWithdrawalPaid(phone(kA).account()); }
    /// Starts both at home, A first with `money` dollars, which B then takes from the account.
    void startBoth(double money);
    /// Each started again in turn, `first` first and then the other, and `first` once more: so each has read what the
    /// other left last.
    void startBothAgain(Device first = kA);

private:
    GamesOnOneAccount _tGames;
    std::array<Phone, 2> _tPhones;
};

}  // namespace qm
