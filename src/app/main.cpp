#include <csignal>

#include "app/Game.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "base/Random.h"
#include "data/Settings.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/Window.h"

int main(int argc, char** argv) {
    using namespace qm;
    constexpr char kProgram[] = "quillmere";
    // A peer that hangs up, or a file that hits its size limit, is an error to report and not the end of the program.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);

    GameOptions options;
    if (const auto status = parseCommandLine(argc, argv, kProgram, options)) return *status;

    Log::setPrintedLevel(LogLevel::kInfo);
    Clock clock;
    Random random(clock.now());
    std::string error;
    const auto game = Game::open(options, error);
    if (!game) return exitWith(kProgram, error);
    const auto window = Window::open({.title = "Quillmere", .icon = "icon.png"}, error);
    if (!window) return exitWith(kProgram, error, 1);

    game->start();
    runFrameLoop(*window, {.displayStats = settings().OPEN_DISPLAY_STATS, .step = [&](float dt) { game->frame(dt); }});
    return 0;
}
