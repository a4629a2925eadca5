/*
 * Plays each language's levels in order from a new game, checking that ids rise, names count up
 * from 1 and no faults appear. A run stops at the requested amount or at the language's last
 * reachable level, whichever comes first.
 */
#include <fmt/format.h>

#include "driver/ScratchGame.h"
#include "soak/Trials.h"

namespace qm {
namespace {

constexpr int kProgressEvery = 250;

struct Library {
    const char* name;
    DeviceLanguage language;
    int reachableLevels;
};

constexpr Library kLibraries[] = {{"English", DeviceLanguage::kEnglish, 3005},
                                  {"French", DeviceLanguage::kFrench, 2100},
                                  {"German", DeviceLanguage::kGerman, 500}};

// Gives up after 400 rounds of play, so a missing alert fails the trial and does not hang it.
bool reachesTheClosingAlert(const Pilot& pilot) {
    for (int move = 0; move < 400; ++move) {
        if (Pilot::isOpen(pilot.state(), "AlertDialog")) return pilot.reachHome();
        pilot.playOn();
    }
    return false;
}

std::string playThrough(const Library& library, int amount, std::uint64_t seed) {
    ScratchGame game({.game = {.language = library.language}, .seed = seed});
    const Pilot& pilot = game.pilot();
    pilot.run("start");

    int id = 0;
    for (int number = 1; number <= std::min(amount, library.reachableLevels); ++number) {
        // The old id is passed to reachLevel and lands in last, while id takes the new one.
        const int last = std::exchange(id, pilot.reachLevel(id));
        if (id <= last) return fmt::format("after level id {} came {}", last, id);
        const std::string name = pilot.state()["level"]["name"].toText();
        if (name != std::to_string(number)) return fmt::format("level {} is called {}", number, name);
        if (std::string faults = pilot.takeFaults(); !faults.empty()) return faults;
        if (number % kProgressEvery == 0) fmt::print(stderr, "{}: level {}\n", library.name, number);
    }
    // With 600 asked, German stops at 500 and must show the closing alert, while English must
    // still reach a level after 600.
    const bool ended = amount < library.reachableLevels ? pilot.reachLevel(id) > id : reachesTheClosingAlert(pilot);
    return ended ? pilot.takeFaults() : fmt::format("level id {} did not end as it should", id);
}

}  // namespace

Trials levelTrials(int amount, std::uint64_t seed) {
    Trials trials;
    // The amount is not shared out: each language plays up to that many levels, all with the same
    // seed.
    for (const Library& library : kLibraries) {
        trials.push_back({library.name, [=] { return playThrough(library, amount, seed); }});
    }
    return trials;
}

}  // namespace qm
