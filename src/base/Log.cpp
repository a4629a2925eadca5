/*
 * Prints lines at or above a threshold to standard error and passes every line that is not empty
 * to the listeners.
 */
#include "base/Log.h"

#include <cstdio>

namespace qm {
namespace {

LogLevel printedLevel = LogLevel::kWarning;

const char* prefixOf(LogLevel level) {
    switch (level) {
        case LogLevel::kWarning: return "warning: ";
        case LogLevel::kFault: return "fault: ";
        default: return "";
    }
}

}  // namespace

void Log::write(LogLevel level, const std::string& line) {
    if (line.empty()) return;
    // Relies on LogLevel being declared in rising order of severity.
    if (level >= printedLevel) std::fprintf(stderr, "%s%s\n", prefixOf(level), line.c_str());
    written().emit(level, line);
}

void Log::setPrintedLevel(LogLevel level) { printedLevel = level; }

Signal<LogLevel, const std::string&>& Log::written() {
    // Built on first use, so logging during static initialisation finds it ready.
    static Signal<LogLevel, const std::string&> signal;
    return signal;
}

}  // namespace qm
