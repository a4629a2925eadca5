/*
 * Stages one layout in a headless window and saves the result as a PNG. The command line is parsed
 * into a single options value, which then drives the whole run: engine, language, window, staging,
 * screenshot. The exit status is 0 for success, 1 for a failure or a logged fault, and 2 for a
 * wrong command line.
 */
#include <CLI/CLI.hpp>

#include <cstdio>

#include "Preview.h"
#include "base/Log.h"
#include "data/Language.h"
#include "engine/Engine.h"
#include "engine/platform/Window.h"

namespace qm {
namespace {

constexpr int kFaultStatus = 1;
constexpr int kUsageStatus = 2;
constexpr float kDesignWidth = 768;
constexpr float kDesignHeight = 1366;

struct Arguments {
    PreviewOptions preview;
    std::string picture = "preview.png";
    float height = kDesignHeight;
};

// The options bind to the fields of arguments by reference and are filled during the parse, so
// arguments must outlive it.
void describe(CLI::App& app, Arguments& arguments) {
    PreviewOptions& preview = arguments.preview;
    // Typing de stores GE, not DE. A word that is neither a key nor a value of this map fails the
    // parse.
    const std::map<std::string, std::string> flags{{"en", "EN"}, {"fr", "FR"}, {"de", "GE"}};
    app.add_option("layout", preview.layout, "The layout's name, such as AlertDialogView")->required();
    app.add_option("-o,--output", arguments.picture, "The PNG file to write")->capture_default_str();
    app.add_option("--sheets", preview.sheets, "Families to load beside CommonRes and <layout>Res");
    app.add_option("--clip", preview.clip, "The clip to show, in place of the main timeline");
    app.add_option("--frame", preview.frame, "The frame of the clip")->check(CLI::NonNegativeNumber);
    app.add_option("--language", preview.languageFlag, "The language of the texts")
        ->transform(CLI::CheckedTransformer(flags));
    app.add_option("--text", preview.texts, "NODE=WORDS, for texts that code fills in");
    app.add_option("--show", preview.shown, "Nodes to make visible");
    app.add_option("--hide", preview.hidden, "Nodes to hide");
    app.add_option("--height", arguments.height, "The window's height in points")->check(CLI::Range(1024, 2048));
}

int run(const Arguments& arguments) {
    Owner watcher;
    bool faulted = false;
    // Connected before the engine is built, so faults logged during its construction count too.
    // Once set, the flag stays set.
    Log::written().connect(watcher, [&](LogLevel level, const std::string&) { faulted |= level == LogLevel::kFault; });

    Engine engine({.frameSize = {kDesignWidth, arguments.height}});
    Language language;
    language.setUIFlag(arguments.preview.languageFlag);
    engine.layouts.setTranslator([](const std::string& key) { return lang(key); });

    std::string error;
    const auto window = Window::open({.headless = true}, error);
    if (!window) {
        fmt::print(stderr, "{}\n", error);
        return kFaultStatus;
    }
    stagePreview(arguments.preview);
    if (!window->saveScreenshot(arguments.picture)) {
        fmt::print(stderr, "Cannot write {}\n", arguments.picture);
        return kFaultStatus;
    }
    // A logged fault fails the run even though the picture has been written by now.
    return faulted ? kFaultStatus : 0;
}

}  // namespace
}  // namespace qm

int main(int argc, char** argv) {
    CLI::App app("Draws one layout into a picture, without the screen's code.");
    qm::Arguments arguments;
    qm::describe(app, arguments);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 reports a request for help as a parse error with exit code 0; its other codes all
        // become 2.
        return app.exit(error) == 0 ? 0 : qm::kUsageStatus;
    }
    return qm::run(arguments);
}
