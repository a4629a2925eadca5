/*
 * Runs the command line parser on made-up argument lists and checks both ways out of it. A bad
 * option or settings file gives kUsageError and one line on stderr, while good options give no
 * status and fill the GameOptions. Settings files are written to a temporary folder that goes away
 * with the test.
 */
#include <gmock/gmock.h>

#include "app/Options.h"
#include "base/Files.h"
#include "base/TempDir.h"

namespace qm {
namespace {

// Builds an argv as main() gets it, with the program name first. The words are taken by value
// because argv points into them and needs writable text. The name is inserted before the pointers
// are taken, since inserting moves the strings.
std::optional<int> parse(std::vector<std::string> words, GameOptions& options) {
    words.insert(words.begin(), "quillmere");
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    return parseCommandLine(static_cast<int>(argv.size()), argv.data(), "quillmere", options);
}

TEST(Options, ABadOptionOrFileGetsOneLineAndStatusTwo) {
    const TempDir folder;
    // Numbers its files 1, 2, 3 and so on, because the whole array of cases is built before the
    // first one is parsed and a shared name would leave just the last content.
    auto settingsFile = [&, count = 0](const char* content) mutable {
        const std::string path = folder.path() + std::to_string(++count);
        writeFile(path, content);
        return std::vector<std::string>{"--settings", path};
    };
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--fly"}, "--fly"},
        {{"--platform", "toaster"}, "--platform"},
        {{"--language", "xx"}, "--language"},
        {{"--server", "file:///etc"}, "--server"},
        {{"--settings", folder.path() + "none"}, "cannot read"},
        {settingsFile("{"), "parse error"},
        {settingsFile("[1]"), "JSON object"},
        {settingsFile(R"({"colour":1})"), "colour"},
        {settingsFile(R"({"OPEN_GM_TOOL":"yes"})"), "true or false"},
        {settingsFile(R"({"host":{"getIsInshop":"x"}})"), "getIsInshop"},
    };
    for (const auto& [words, expected] : cases) {
        // Fresh for each case, so that no case sees what an earlier one has set.
        GameOptions options;
        testing::internal::CaptureStderr();
        EXPECT_EQ(parse(words, options), kUsageError) << expected;
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_THAT(said, testing::HasSubstr(expected));
        // Exactly one line break means one message, without a usage text or a second complaint
        // after it.
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    }
}

TEST(Options, AreNormalised) {
    GameOptions options;
    // No status means that the program may go on. The folder gains its closing slash, so file
    // names can be appended to it, and the server loses its own, so paths can begin with one.
    EXPECT_EQ(parse({"--data-dir", "/saves", "--server", "http://127.0.0.1:9/", "--platform", "ipad"}, options),
              std::nullopt);
    EXPECT_EQ(options.dataFolder, "/saves/");
    EXPECT_EQ(options.server, "http://127.0.0.1:9");
    EXPECT_EQ(options.platform, Platform::kIPad);
}

}  // namespace
}  // namespace qm
