/*
 * Runs one game under the control of standard input: each line that is not blank is a command, and
 * its answer goes to standard output. The options are parsed and checked before the driver opens,
 * so a bad number ends the program before there is a game. After that the loop alternates strictly
 * between reading a line and answering it.
 */
#include <charconv>
#include <csignal>
#include <iostream>

#include "base/Log.h"
#include "base/Strings.h"
#include "driver/Driver.h"

namespace {

/// An option that was not given keeps its value.
template <class Number>
bool parseWhole(const std::string& text, Number& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must reach the end of the text: "12x" stops at the x and is refused. An empty
    // text counts as success, and the number keeps the default it came with.
    return text.empty() || (error == std::errc() && end == text.data() + text.size());
}

}  // namespace

int main(int argc, char** argv) {
    using namespace qm;
    constexpr char kProgram[] = "quillmere-drive";
    constexpr std::int64_t kLatestClock = 200000000000;
    // Writing to a closed pipe, or past the file size limit, would by default kill the process;
    // ignored, either comes back as an ordinary write error.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);

    DriverOptions options;
    std::string seed, clock, window, quiet;
    const auto status =
        parseCommandLine(argc, argv, kProgram, options.game,
                         {{"--seed", "The seed of every random draw", &seed},
                          {"--clock", "The device clock at the start, in seconds since the epoch", &clock},
                          {"--window", "Show the frames as they run", &window, true},
                          {"--quiet", "Log only what goes wrong", &quiet, true}});
    if (status) return *status;
    if (!parseWhole(seed, options.seed)) return exitWith(kProgram, "--seed must be a whole number");
    // Both ends of the range are allowed, and a clock that was not given is held to it as well.
    if (!parseWhole(clock, options.clock) || options.clock < 0 || options.clock > kLatestClock) {
        return exitWith(kProgram, "--clock must be whole seconds since the epoch");
    }
    options.window = !window.empty();
    if (quiet.empty()) Log::setPrintedLevel(LogLevel::kInfo);

    std::string error;
    const auto driver = Driver::open(options, error);
    if (!driver) return exitWith(kProgram, error);

    // A game that ends itself still answers for its journal; only `quit` and the end of input stop the driver.
    for (std::string line; !driver->wasToldToQuit() && std::getline(std::cin, line);) {
        // The flush of `std::endl` matters: a caller on a pipe waits for this answer before it
        // sends its next command. A blank line gets no answer at all.
        if (!trim(line).empty()) std::cout << driver->executeLine(line) << std::endl;
    }
    return 0;
}
