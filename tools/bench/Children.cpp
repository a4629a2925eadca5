/*
 * Runs another program as a child process, times its first line of output and reads two numbers
 * from its second, ending the benchmark if the child fails.
 */
#include "bench/Children.h"

#include <fmt/format.h>

#include <cstdio>

#include "bench/Measure.h"

namespace qm {

void giveUp(const std::string& reason) {
    fmt::print(stderr, "quillmere-bench: {}\n", reason);
    std::_Exit(1);
}

ChildRun runChild(const std::string& command) {
    const double began = nowMillis();
    // With exec the program replaces the shell. QM_RES must end in a slash for the path to hold.
    FILE* child = popen(("exec \"$QM_RES\"../bin/" + command).c_str(), "r");
    if (!child) giveUp(command + " did not start");
    char line[200] = "";
    ChildRun run;
    if (std::fgets(line, sizeof line, child)) run.firstLineAfter = nowMillis() - began;
    if (std::fgets(line, sizeof line, child)) std::sscanf(line, "%lf %lf", &run.first, &run.second);
    // Waits for the child to end; a missing line alone leaves zeros.
    if (pclose(child) != 0) giveUp(command + " failed");
    return run;
}

ChildRun runFloor(int frames) { return runChild(fmt::format("quillmere-floor \"$QM_RES\"pic/bg_lake.jpg {}", frames)); }

}  // namespace qm
