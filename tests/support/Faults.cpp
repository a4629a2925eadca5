/*
 * Listens to the log and turns each fault into a test failure, unless an ExpectedFaults exists to
 * collect its line.
 */
#include "support/Faults.h"

#include <gtest/gtest.h>

#include "base/Log.h"

namespace qm {

void failTestsOnFault(const Owner& owner) {
    Log::written().connect(owner, [](LogLevel level, const std::string& line) {
        if (level != LogLevel::kFault) return;
        if (ExpectedFaults::exists()) {
            ExpectedFaults::getInstance().lines.push_back(line);
        } else {
            ADD_FAILURE() << "fault: " << line;
        }
    });
}

}  // namespace qm
