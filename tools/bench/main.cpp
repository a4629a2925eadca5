// Measures the game, headless, beside the floor in the same run. Prints a table and, last, one line of JSON.
//
// quillmere-bench [--short]. The short run takes fewer samples, and measures growth over a tenth of the levels.

#include <fmt/format.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "base/Files.h"
#include "base/Json.h"
#include "bench/Children.h"
#include "bench/GameFigures.h"
#include "bench/Measure.h"

namespace qm {
namespace {

struct Plan {
    int starts;
    int levelChanges;
    int growthLevels;
    /// Each from a fresh save. The longest of some thousand frames is the one most at the mercy of the machine, so the
    /// figure is the median of several, as the level change's is of its changes' longest frames.
    int firstPlayRounds;
    int firstPlays = 3;
};

constexpr Plan kFullRun{.starts = 9, .levelChanges = 7, .growthLevels = 500, .firstPlayRounds = 5};
constexpr Plan kShortRun{.starts = 3, .levelChanges = 3, .growthLevels = 50, .firstPlayRounds = 1};

// One line of the result. A figure meets its limit when `value` is at most `limit`, so every
// figure has to be one where smaller is better.
struct Row {
    const char* key;
    double value;
    double limit;
    std::string detail;
};

void print(const std::vector<Row>& rows) {
    Table summary;
    fmt::print("{:<14}{:>9}{:>8}\n", "figure", "measured", "limit");
    for (const Row& row : rows) {
        fmt::print("{:<14}{:>9.3f}{:>8}  {:<7}{}\n", row.key, row.value, row.limit,
                   row.value <= row.limit ? "" : "MISSED", row.detail);
        // The summary holds the rounded value while the verdict above compares the exact one:
        // 2.5004 against a limit of 2.5 shows as 2.500 and still counts as MISSED.
        summary.set(row.key, std::round(row.value * 1000) / 1000);
    }
    fmt::print("{}\n", toJson(summary));
}

std::string over(double game, double floor) { return fmt::format("{:.2f} ms over {:.2f} ms", game, floor); }

std::string over(const Comparison& times) { return over(median(times.game), median(times.floor)); }

void measureAll(const Plan& plan) {
    // Set before the first child starts, because a child process gets its environment at its
    // start.
    setenv("QM_RES", resourceFolder().c_str(), 1);
    double load = 0;
    getloadavg(&load, 1);
    // Progress goes to stderr, which leaves stdout with the table and the JSON line alone.
    fmt::print(stderr, "the machine's load is {:.1f}\nstarting {} times...\n", load, plan.starts);
    Comparison starts;
    // Game and floor take turns, so that a change in the machine's load during the run falls on
    // both sides of the ratio.
    for (int start = 0; start < plan.starts; ++start) {
        starts.game.push_back(runChild("quillmere-bench --first-frame").firstLineAfter);
        starts.floor.push_back(runFloor(1).firstLineAfter);
    }

    fmt::print(stderr, "playing the largest level...\n");
    // A child prints a word on its first line and its numbers on the next; `first` and `second`
    // are those numbers. Here it is the level's ID, which names the level that measurePlay() then
    // plays.
    const auto levelID = static_cast<int>(runChild("quillmere-bench --largest").first);
    const PlayFigures play = measurePlay(levelID, plan.levelChanges);
    // The floor's median frame is the unit for logic_share below: 1 ms of logic over a 4 ms floor
    // frame gives 0.25, just within the limit.
    const double floor = median(play.strokes.floor);
    const double floorMemory = runFloor(1).second;

    fmt::print(stderr, "playing the first {} levels of a fresh save {} times...\n", plan.firstPlays,
               plan.firstPlayRounds);
    std::vector<double> firstPlayRatios;
    std::vector<std::string> firstPlayFrames;
    // Each round yields one ratio, its worst, and the row below reports the median of these, so a
    // single disturbed round does not decide the figure.
    for (int round = 0; round < plan.firstPlayRounds; ++round) {
        const Comparison firstPlays = measureFirstPlays(plan.firstPlays);
        firstPlayRatios.push_back(firstPlays.worstRatio());
        firstPlayFrames.push_back(
            fmt::format("{:.2f} over {:.2f}", fmt::join(firstPlays.game, ", "), median(firstPlays.floor)));
    }

    fmt::print(stderr, "playing {} levels...\n", plan.growthLevels);
    const double growth = runChild(fmt::format("quillmere-bench --growth {}", plan.growthLevels)).first;

    // A share of 1 picks the last of the sorted samples, the longest change.
    const double worstChange = percentile(play.changes.game, 1);
    print({{"frame_ratio", play.strokes.ratio(), 2.5, fmt::format("{}, level {}", over(play.strokes), levelID)},
           {"draw_calls", 1.0 * play.drawCalls, 40},
           {"logic_share", play.logic / floor, 0.25,
            fmt::format("{}; during the strokes alone {:.2f} ms", over(play.logic, floor), play.strokeLogic)},
           {"switch_ratio", play.changes.ratio(), 10,
            fmt::format("{}; the worst change took {:.2f} ms", over(play.changes), worstChange)},
           {"first_plays_ratio", median(firstPlayRatios), 4,
            fmt::format("the median of the plays from a fresh save ({}); the longest frame of each level in ms: {}",
                        firstPlayRatios.size(), fmt::join(firstPlayFrames, "; "))},
           {"start_ratio", starts.ratio(), 3, over(starts)},
           {"extra_mb", play.memory - floorMemory, 120,
            fmt::format("{:.0f} MB less {:.0f} MB", play.memory, floorMemory)},
           {"growth", growth, 1.02, fmt::format("{} levels over {}", plan.growthLevels, plan.growthLevels / 10)}});
}

}  // namespace
}  // namespace qm

int main(int argc, char** argv) {
    using namespace qm;
    // With the signal ignored, a write to a pipe whose reader has gone fails with an error instead
    // of ending the bench.
    std::signal(SIGPIPE, SIG_IGN);
    const std::string_view option = argc > 1 ? argv[1] : "";
    if (argc == 1 || option == "--short") {
        measureAll(argc == 1 ? kFullRun : kShortRun);
    } else if (option == "--first-frame") {
        // This option and the two below are what measureAll() passes when it runs this program
        // again as a child, so their output has to keep the shape the parent reads: a word, then a
        // line with the number.
        drawFirstFrame();
    } else if (option == "--largest") {
        fmt::print("found\n{}\n", findLargestLevel());
    } else if (option == "--growth" && argc == 3) {
        fmt::print("grown\n{}\n", measureGrowth(std::atoi(argv[2])));
    } else {
        fmt::print(stderr, "usage: quillmere-bench [--short]\n");
        return 2;
    }
    // A missed limit does not change the exit status, and the JSON holds just the measured values,
    // so a script that should stop on a miss has to compare them itself.
    return 0;
}
