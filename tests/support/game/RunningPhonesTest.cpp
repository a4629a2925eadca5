/*
 * Steps two games that share one device id, and so one account, through earning and withdrawing
 * money. Each Phone sends commands to its own game and reports its waits, which advance the clock
 * that both share. Screens are looked up in the game's replies, because each game runs in another
 * process.
 */
#include "support/game/RunningPhonesTest.h"

#include "base/Json.h"
#include "screens/cashout/CashOutTips.h"

namespace qm {
namespace {

constexpr char kSharedDevice[] = R"({"country":"US","device_id":"6b2e1d4f0a8c4b3e9d7f2a1c5e8b0d3f"})";

}  // namespace

Table RunningPhonesTest::Phone::run(const char* command, Table fields) {
    const Table reply = _tGame.execute(fields.set("do", command));
    EXPECT_TRUE(reply["ok"].asBool()) << toJson(fields) << ": " << reply["error"].asText();
    return reply;
}

void RunningPhonesTest::Phone::startAtHome() {
    run("start");
    run("wait", {{"seconds", 15}, {"until", "LoginTopEntry"}});
}

void RunningPhonesTest::Phone::startAgain(bool kills) {
    // The restart leaves the game not yet at home, so the start and the wait for the home screen
    // are done again.
    run("restart", {{"kills", kills}});
    startAtHome();
}

bool RunningPhonesTest::Phone::isOpen(const std::string& screen) {
    const Value dialogs = run("state")["dialogs"];
    for (const Value& name : dialogs.asTable().items()) {
        if (name == screen) return true;
    }
    return false;
}

void RunningPhonesTest::Phone::earn(double dollars) {
    run("earn", {{"dollars", dollars}});
    wait(0.5);
}

void RunningPhonesTest::Phone::closePaidNotice() {
    // Does nothing without the notice, so callers may call it whenever one might be in the way.
    if (!isOpen("GameWithdrawalFinish")) return;
    tap("GameWithdrawalFinish", "Button_1");
    wait(0.5);
}

void RunningPhonesTest::Phone::openRequestDialog() {
    closePaidNotice();
    run("open", {{"screen", "GameWithdrawal"}, {"args", requestArgs({})}});
    wait(0.5);
}

void RunningPhonesTest::Phone::submit() {
    // An order of the other phone's may have been paid meanwhile.
    closePaidNotice();
    // The shared steps are given this phone's run(), so each of their commands is checked like the
    // others.
    submitRequest([this](const char* command, Table fields) { run(command, std::move(fields)); });
    wait(1);
    // A request that went through may have closed the dialog already, and a needless "back" would
    // act on whatever is beneath.
    if (isOpen("GameWithdrawal")) run("back");
    wait(0.5);
}

// _tGames is declared before _tPhones, so the games exist when the phones take references to them.
// Keep that order.
RunningPhonesTest::RunningPhonesTest()
    : _tGames(kSharedDevice),
      _tPhones{Phone(_tGames.game(kA), [this](double seconds) { _tGames.advance(seconds); }),
               Phone(_tGames.game(kB), [this](double seconds) { _tGames.advance(seconds); })} {}

void RunningPhonesTest::startBoth(double money) {
    // Put before A starts, and A starts before B, so that the money has reached the account when B
    // signs in. The last check relies on this order.
    phone(kA).put({{"UserMoney", toJson(money)}});
    phone(kA).startAtHome();
    phone(kB).startAtHome();
    ASSERT_EQ(phone(kA).account(), phone(kB).account());
    ASSERT_EQ(phone(kB).money(), money);
}

void RunningPhonesTest::startBothAgain(Device first) {
    const Device other = first == kA ? kB : kA;
    // With kB first the order is B, A, B: A reads what B left, then B reads what A left.
    for (const Device device : {first, other, first}) phone(device).startAgain();
}

}  // namespace qm
