#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>

#include "support/Faults.h"

int main(int argc, char** argv) {
    // Day rules must not depend on where the tests run, and no test needs a display or speakers.
    setenv("TZ", "UTC", 1);
    tzset();
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    testing::InitGoogleMock(&argc, argv);
    const qm::Owner run;
    qm::failTestsOnFault(run);
    return RUN_ALL_TESTS();
}
