#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>
#ifdef __GLIBC__
#include <sys/resource.h>
#endif

#include "engine/platform/Memory.h"

namespace qm {
namespace {

using namespace std::chrono_literals;

/// Of pages that the calling thread has faulted in.
[[maybe_unused]] long pagesFaultedIn() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

TEST(MemoryTest, ATextureMadeInTheRoomOfTheReserveFaultsNoPageIn) {
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "only glibc's own allocator keeps freed room";
#else
    constexpr std::size_t kReserve = 16 << 20, kLargeSheet = 1414 * 1516 * 4;
    keepFreedRoom();
    const RoomReserve reserve(kReserve);
    for (int waited = 0; !reserve.isReady() && waited < 10'000; ++waited) std::this_thread::sleep_for(1ms);
    ASSERT_TRUE(reserve.isReady());

    const long before = pagesFaultedIn();
    auto* texture = static_cast<char*>(std::malloc(kLargeSheet));
    std::memset(texture, 1, kLargeSheet);
    const long faulted = pagesFaultedIn() - before;
    std::free(texture);
    // Of its 2100 pages, a few at the most, where it meets room of the heap that nobody had touched.
    EXPECT_LT(faulted, 50);
#endif
}

}  // namespace
}  // namespace qm
