#pragma once

#include <string>

namespace qm {

/// Ends the benchmark with the reason.
[[noreturn]] void giveUp(const std::string& reason);

struct ChildRun {
    double firstLineAfter = 0;
    /// The numbers of its second line.
    double first = 0;
    double second = 0;
};

/// Runs a program that stands beside this one.
ChildRun runChild(const std::string& command);

/// Runs the floor, whose numbers are its median frame and its memory.
ChildRun runFloor(int frames);

}  // namespace qm
