#include "driver/Pilot.h"

#include "base/Lists.h"

namespace qm {
namespace {

constexpr int kMaxMoves = 800;
constexpr double kPause = 0.25;

struct WayOut {
    const char* screen;
    const char* widget;
};

/// The dialogs that the back key does not close, or whose reward a player would take. The back key closes nothing
/// while a reward box waits beneath, so the cash-out dialogs that may stand over one are closed by their buttons.
constexpr WayOut kWaysOut[] = {
    {"AlertDialog", "Button_ok"},       {"ComonEarnDialog", "earnBtn"},       {"MoneyDialog", "Button_1_0"},
    {"WordReward", "Button_2"},         {"WithdrawalHistory", "Button_2"},    {"GameWithdrawal", "Button_2"},
    {"GameWithdrawalWait", "Button_1"}, {"GameWithdrawalFinish", "Button_1"},
};

constexpr const char* kCloseButtons[] = {"Button_close", "Button_Close", "ButtonBack"};

}  // namespace

bool Pilot::isOpen(const Value& state, const char* screen) {
    return contains(state["layers"].asTable().items(), screen) || contains(state["dialogs"].asTable().items(), screen);
}

bool Pilot::tap(const std::string& screen, const std::string& widget) const {
    return run("tap", {{"screen", screen}, {"widget", widget}})["ok"].asBool();
}

bool Pilot::clearTheWay(const Value& state, bool wantsToPlay) const {
    const Table& dialogs = state["dialogs"].asTable();
    const std::string top = dialogs[dialogs.length()].asText();
    // The shop page is a layer, and the back key does not close it.
    if (top.empty()) return isOpen(state, "TranslateLayer") || tap("GameShopNew", "ButtonBack");

    if (top == "BuyStrength" && wantsToPlay) return tap(top, "Button_2"), true;
    // A box whose video was closed early goes on waiting for it, and can only be declined.
    if (top == "WordReward" && !wantsToPlay && tap(top, "noBtn")) return true;
    for (const WayOut& way : kWaysOut) {
        if (top == way.screen && tap(top, way.widget)) return true;
    }
    for (const char* button : kCloseButtons) {
        if (tap(top, button)) return true;
    }
    run("back");
    return true;
}

void Pilot::playOn() const {
    const Value now = state();
    if (clearTheWay(now, true)) return wait(kPause);

    if (isOpen(now, "GameWinDialog")) {
        tap("GameWinDialog", "Button_13");
    } else if (const Value& word = now["level"]["left"][1]; word.isText()) {
        run("swipe", {{"word", word}});
    } else if (now["layers"] == Table::list({"LoginTopEntry"})) {
        tap("LoginTopEntry", "startBtn");
    } else if (now["session"] != "kGaming") {
        run("back");
    }
    wait(kPause);
}

int Pilot::reachLevel(int otherThan) const {
    for (int move = 0; move < kMaxMoves; ++move) {
        const Value now = state();
        const int id = now["level"]["id"].asInt();
        const bool isPlayable = now["level"]["left"][1].isText() && !isOpen(now, "TranslateLayer") &&
                                !isOpen(now, "LoadingLayer") && now["dialogs"].asTable().empty();
        if (id != otherThan && isPlayable) return id;
        playOn();
    }
    return 0;
}

bool Pilot::reachHome() const {
    for (int move = 0; move < kMaxMoves; ++move) {
        const Value now = state();
        if (!clearTheWay(now, false)) {
            if (now["layers"] == Table::list({"LoginTopEntry"})) return true;
            run("back");
        }
        wait(kPause);
    }
    return false;
}

std::string Pilot::takeFaults() const {
    const Value journal = run("journal");
    std::string faults;
    for (const auto& [position, entry] : journal["entries"].asTable()) {
        if (entry["kind"] == "fault") faults += entry["text"].asText() + "\n";
    }
    return faults;
}

}  // namespace qm
