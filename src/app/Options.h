#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Value.h"
#include "host/Platform.h"

namespace qm {

/// The exit status for a bad option or file.
inline constexpr int kUsageError = 2;

struct GameOptions {
    /// Ends in "/".
    std::string dataFolder;
    Platform platform = Platform::kAndroid;
    DeviceLanguage language = DeviceLanguage::kEnglish;
    /// The base address of outside servers; empty for the sandbox.
    std::string server;
    /// Where the sandbox keeps its accounts; empty for the data folder. Games given one folder, run one after another,
    /// play on the same accounts, as two devices would. Ends in "/".
    std::string sandboxFolder;
    /// Start-up settings by name, and under "host" what the host answers.
    Table settings;
    /// No sound device, and a host that settles its sheets unseen.
    bool driven = false;
};

/// An option that a program takes beside the game's. A flag that is given reads "true".
struct ExtraOption {
    std::string name;
    std::string help;
    std::string* value;
    bool isFlag = false;
};

/// Fills `options`. When the program should end instead, this has said why, and answers the exit status.
std::optional<int> parseCommandLine(int argc, char** argv, const std::string& program, GameOptions& options,
                                    const std::vector<ExtraOption>& extras = {});

/// Prints one line, "program: message", and answers `status`.
int exitWith(const std::string& program, const std::string& message, int status = kUsageError);

}  // namespace qm
