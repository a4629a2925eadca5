#pragma once

#include <fmt/format.h>

#include <string>

#include "base/Signal.h"

namespace qm {

enum class LogLevel {
    kInfo,     ///< What the game is doing.
    kWarning,  ///< Something outside went wrong (a server, the disk) and was handled.
    kFault,    ///< Our own mistake, such as a missing frame or widget: survived in play, fatal to a test.
};

/// The log of the process, written to standard error. For the game thread only.
class Log {
public:
    static void write(LogLevel level, const std::string& line);

    /// Lines below this level are not printed; listeners still hear them.
    static void setPrintedLevel(LogLevel level);
    static Signal<LogLevel, const std::string&>& written();
};

// Formats are checked at compile time, so text from outside can only ever be a value.

template <class... A>
void cclog(fmt::format_string<A...> format, A&&... values) {
    Log::write(LogLevel::kInfo, fmt::format(format, std::forward<A>(values)...));
}

template <class... A>
void logWarning(fmt::format_string<A...> format, A&&... values) {
    Log::write(LogLevel::kWarning, fmt::format(format, std::forward<A>(values)...));
}

template <class... A>
void reportFault(fmt::format_string<A...> format, A&&... values) {
    Log::write(LogLevel::kFault, fmt::format(format, std::forward<A>(values)...));
}

}  // namespace qm
