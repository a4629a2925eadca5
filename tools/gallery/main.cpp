// quillmere-gallery [--server URL] FOLDER [VIEW [SCENE...]] writes a screenshot of every scene in every view, as
// FOLDER/VIEW/SCENE.png. With --server, the games speak to those servers in place of the sandbox of their own, as a
// player's game does with outside servers; another game's sandbox will serve.

#include <fmt/format.h>

#include <algorithm>
#include <csignal>
#include <filesystem>

#include "driver/ScratchGame.h"
#include "gallery/Scenes.h"

namespace qm {
namespace {

struct View {
    std::string name;
    GameOptions options;
    bool liveScenesOnly = false;
};

std::vector<View> allViews() {
    const Table tallPhone{{"frameWidth", 1080}, {"frameHeight", 2400}, {"host", Table{{"checkIsIphoneX", 1}}}};
    return {{"en", {.language = DeviceLanguage::kEnglish}},
            {"fr", {.language = DeviceLanguage::kFrench}},
            {"de", {.language = DeviceLanguage::kGerman}},
            {"tall", {.platform = Platform::kIPhone, .settings = tallPhone}, true},
            {"ipad", {.platform = Platform::kIPad}, true}};
}

bool photograph(const Scene& scene, const View& view, const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder / view.name, ignored);
    const std::string file = folder / view.name / (scene.name + ".png");

    ScratchGame game({.game = view.options});
    std::string problem = scene.stage(game.pilot());
    problem += game.pilot().run("shot", {{"file", file}})["error"].asText();
    problem += game.pilot().takeFaults();
    fmt::print("{}{}\n", file, problem.empty() ? "" : ": " + problem);
    return problem.empty();
}

}  // namespace
}  // namespace qm

int main(int argc, char** argv) {
    using namespace qm;
    std::string server;
    if (argc > 2 && std::string_view(argv[1]) == "--server") {
        server = argv[2];
        argv += 2;
        argc -= 2;
    }
    // A folder is no option: "--help" or a misspelt one would otherwise be written into.
    if (argc < 2 || std::string_view(argv[1]).starts_with("-")) {
        return exitWith("quillmere-gallery", "usage: [--server URL] FOLDER [all|en|fr|de|tall|ipad [SCENE...]]");
    }
    std::signal(SIGPIPE, SIG_IGN);
    const std::string wantedView = argc > 2 ? argv[2] : "all";
    const auto isWanted = [&](const Scene& scene) {
        return argc <= 3 ||
               std::any_of(argv + 3, argv + argc, [&](const char* start) { return scene.name.starts_with(start); });
    };

    int taken = 0, failed = 0;
    for (View view : allViews()) {
        view.options.server = server;
        if (wantedView != "all" && wantedView != view.name) continue;
        for (const Scene& scene : loadScenes()) {
            if (!isWanted(scene) || (view.liveScenesOnly && !scene.row["live"].asBool())) continue;
            ++taken;
            failed += !photograph(scene, view, argv[1]);
        }
    }
    if (taken == 0) return exitWith("quillmere-gallery", "there is no such view or scene");
    return failed == 0 ? 0 : 1;
}
