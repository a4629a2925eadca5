/*
 * Turns the command line into GameOptions or an exit status. CLI11 puts the raw text into a Typed,
 * then interpret() checks and converts it, stopping at the first fault, and readSettings() does
 * the same for a settings file. Both answer an error text that is empty on success, and
 * parseCommandLine prints it. After a fault `options` may be half filled, so go on only when the
 * answer is an empty optional.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <filesystem>

#include "base/Files.h"
#include "base/Json.h"
#include "data/Settings.h"
#include "host/DesktopHost.h"

namespace qm {
namespace {

/// The options as they were typed.
struct Typed {
    std::string dataDir;
    // Stands unless --platform is typed, since CLI11 leaves the variable of an absent option
    // alone.
    std::string platform = "android";
    std::string language;
    std::string server;
    std::string settingsFile;
};

std::string defaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored: with "data" there and "/home/u" in HOME, the folder is
    // "/home/u/.local/share/quillmere". With no usable HOME either, the answer is empty and
    // interpret() asks for --data-dir.
    if (dataHome && dataHome[0] == '/') return std::string(dataHome) + "/quillmere";
    const char* home = std::getenv("HOME");
    return home && home[0] ? std::string(home) + "/.local/share/quillmere" : "";
}

// Each of these answers what is wrong, or the empty text.

std::string readSettings(const std::string& file, Table& settings) {
    const auto text = getFile(file);
    if (!text) return fmt::format("cannot read the settings file {}", file);
    std::string error;
    const auto parsed = parseJson(*text, &error);
    if (!parsed) return fmt::format("{}: {}", file, error);
    // A JSON array is a Table as well, so isTable() alone would let [1, 2] through.
    if (!parsed->isTable() || parsed->asTable().isList()) return fmt::format("{}: expected a JSON object", file);
    settings = parsed->asTable();

    const Value& answers = settings["host"];
    // Tried on a throwaway Settings, so a bad entry is reported with the file's name before any
    // game is opened. Game::open applies the settings again to the real one.
    error = Settings().apply(Table(settings).set("host", {}));
    // "host" may be left out, but "host": 3 is refused here, before asTable() is called on it.
    if (error.empty() && !answers.isNil() && !answers.isTable()) error = "\"host\" must be an object";
    if (error.empty()) error = HostAnswers::findError(answers.asTable()).value_or("");
    return error.empty() ? "" : fmt::format("{}: {}", file, error);
}

std::string interpret(const Typed& typed, GameOptions& options) {
    const auto platform = parsePlatform(typed.platform);
    if (!platform) return "--platform must be android, iphone, ipad or desktop";
    options.platform = *platform;

    const auto language = typed.language.empty() ? getLocaleLanguage() : parseDeviceLanguage(typed.language);
    if (!language) return "--language must be en, fr or de";
    options.language = *language;

    if (!typed.server.empty() && !isWebAddress(typed.server)) return "--server must be an http or https address";
    // Cuts all the closing slashes, so an address ending in "api//" ends in "api". For an empty
    // server find_last_not_of answers npos, npos + 1 wraps to 0, and the result is empty again.
    options.server = typed.server.substr(0, typed.server.find_last_not_of('/') + 1);

    const std::string folder = typed.dataDir.empty() ? defaultDataFolder() : typed.dataDir;
    if (folder.empty()) return "there is no home folder to save in: give --data-dir";
    std::error_code error;
    // Joining an empty name adds the closing slash that dataFolder promises: "saves", typed in
    // /home/u, becomes "/home/u/saves/".
    options.dataFolder = (std::filesystem::absolute(folder, error) / "").string();

    return typed.settingsFile.empty() ? "" : readSettings(typed.settingsFile, options.settings);
}

}  // namespace

int exitWith(const std::string& program, const std::string& message, int status) {
    fmt::print(stderr, "{}: {}\n", program, message);
    return status;
}

std::optional<int> parseCommandLine(int argc, char** argv, const std::string& program, GameOptions& options,
                                    const std::vector<ExtraOption>& extras) {
    Typed typed;
    CLI::App app("Quillmere, a letter-wheel crossword.", program);
    app.add_option("--data-dir", typed.dataDir, "Where the save lives (default: the XDG data folder)")
        ->type_name("DIR");
    app.add_option("--platform", typed.platform, "android (default), iphone, ipad or desktop");
    app.add_option("--language", typed.language, "The device language: en, fr or de (default: the locale)");
    app.add_option("--server", typed.server, "Outside servers in place of the built-in sandbox")->type_name("URL");
    app.add_option("--settings", typed.settingsFile, "Start-up settings as JSON; under \"host\", what the host answers")
        ->type_name("FILE");
    // This is the version that a fresh Settings holds; no settings file has been read at this
    // point.
    app.set_version_flag("--version", program + " " + Settings().APPVersion);
    for (const ExtraOption& extra : extras) {
        if (extra.isFlag) {
            app.add_flag(extra.name, *extra.value, extra.help);
        } else {
            app.add_option(extra.name, *extra.value, extra.help);
        }
    }

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // Help and version requests arrive as CLI::Success, which is itself a ParseError, so this
        // catch must come before the next or they would end as usage errors. exit() prints the
        // text and answers 0.
        return app.exit(request);
    } catch (const CLI::ParseError& failure) {
        return exitWith(program, failure.what());
    }
    const std::string error = interpret(typed, options);
    return error.empty() ? std::nullopt : std::optional(exitWith(program, error));
}

}  // namespace qm
