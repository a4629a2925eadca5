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

#ifdef __SANITIZE_ADDRESS__
// The graphics driver keeps memory for good. It stays loaded, so that its leaks can be told from ours by its name.
extern "C" int dlclose(void*) { return 0; }
extern "C" const char* __lsan_default_suppressions() { return "leak:_dri.so\nleak:libEGL_mesa.so\n"; }
// The runtime keeps its own record of dynamic thread storage. A block of the graphics driver that starts 16 bytes past
// a page boundary is taken there for one of an old glibc, its size and start are read from the bytes in front of it,
// and the leak check at exit then scans memory that does not exist. Without that record the blocks are still found, as
// any heap memory is, from the table that each thread keeps of them.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif
