// Measures the game, headless, beside the floor in the same run. Prints a table and, last, one line of JSON.

#include <fmt/format.h>

#include <csignal>
#include <cstdio>

#include "base/Files.h"
#include "base/Json.h"
#include "bench/GameFigures.h"
#include "bench/Measure.h"

namespace qm {
namespace {

constexpr int kStarts = 9;
constexpr int kFloorFrames = 600;
constexpr int kGrowthLevels = 500;

struct ChildRun {
    double firstLineAfter = 0;
    /// The numbers of its second line.
    double first = 0;
    double second = 0;
};

/// Runs a program that stands beside this one.
ChildRun runChild(const std::string& command) {
    setenv("QM_RES", resourceFolder().c_str(), 1);
    const double began = nowMillis();
    FILE* child = popen(("exec \"$QM_RES\"../bin/" + command).c_str(), "r");
    char line[200] = "";
    ChildRun run;
    if (std::fgets(line, sizeof line, child)) run.firstLineAfter = nowMillis() - began;
    if (std::fgets(line, sizeof line, child)) std::sscanf(line, "%lf %lf", &run.first, &run.second);
    if (pclose(child) != 0) {
        fmt::print(stderr, "quillmere-bench: {} failed\n", command);
        std::exit(1);
    }
    return run;
}

ChildRun runFloor(int frames) { return runChild(fmt::format("quillmere-floor \"$QM_RES\"pic/bg_lake.jpg {}", frames)); }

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
        summary.set(row.key, std::round(row.value * 1000) / 1000);
    }
    fmt::print("{}\n", toJson(summary));
}

void measureAll() {
    fmt::print(stderr, "starting {} times...\n", kStarts);
    std::vector<double> floorStarts, gameStarts;
    for (int start = 0; start < kStarts; ++start) {
        floorStarts.push_back(runFloor(1).firstLineAfter);
        gameStarts.push_back(runChild("quillmere-bench --first-frame").firstLineAfter);
    }

    fmt::print(stderr, "playing the largest level...\n");
    const ChildRun before = runFloor(kFloorFrames);
    const PlayFigures play = measurePlay();
    const double floor = (before.first + runFloor(kFloorFrames).first) / 2;

    fmt::print(stderr, "playing {} levels...\n", kGrowthLevels);
    const double growth = runChild("quillmere-bench --growth").first;

    const auto over = [](double game, double bare) { return fmt::format("{:.2f} ms over {:.2f} ms", game, bare); };
    print({{"frame_ratio", play.frame / floor, 2.5, over(play.frame, floor) + fmt::format(", level {}", play.levelID)},
           {"draw_calls", 1.0 * play.drawCalls, 40},
           {"logic_share", play.logic / floor, 0.25, over(play.logic, floor)},
           {"switch_ratio", play.levelChange / floor, 10,
            over(play.levelChange, floor) + fmt::format("; the worst change took {:.2f} ms", play.worstLevelChange)},
           {"start_ratio", median(gameStarts) / median(floorStarts), 3, over(median(gameStarts), median(floorStarts))},
           {"extra_mb", play.memory - before.second, 120,
            fmt::format("{:.0f} MB less {:.0f} MB", play.memory, before.second)},
           {"growth", growth, 1.02}});
}

}  // namespace
}  // namespace qm

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);
    const std::string_view part = argc > 1 ? argv[1] : "";
    if (part == "--first-frame") {
        qm::drawFirstFrame();
    } else if (part == "--growth") {
        fmt::print("grown\n{}\n", qm::measureGrowth(qm::kGrowthLevels));
    } else {
        qm::measureAll();
    }
    return 0;
}
