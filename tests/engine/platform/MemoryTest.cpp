#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>
#include <vector>
#ifdef __GLIBC__
#include <sys/resource.h>
#include <unistd.h>
#endif

#include "engine/platform/Memory.h"

namespace qm {
namespace {

using namespace std::chrono_literals;

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)

constexpr std::size_t kRoom = 16 << 20, kLargeSheet = 1414 * 1516 * 4;

/// Of pages that the calling thread has faulted in.
long pagesFaultedIn() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// Made and filled as a texture is.
long pagesFaultedInByATexture() {
    const long before = pagesFaultedIn();
    auto* texture = static_cast<char*>(std::malloc(kLargeSheet));
    std::memset(texture, 1, kLargeSheet);
    const long faulted = pagesFaultedIn() - before;
    std::free(texture);
    return faulted;
}

class MemoryTest : public testing::Test {
protected:
    void SetUp() override {
        for (int waited = 0; !room.isReady() && waited < 10'000; ++waited) std::this_thread::sleep_for(1ms);
        ASSERT_TRUE(room.isReady());
    }

    HeapPolicy heap;
    /// Trimmed only when asked.
    RoomKeeper room{kRoom, std::chrono::hours(1)};
};

// Of its 2100 pages, a few at the most fault in, where it meets room of the heap that nobody had touched.
constexpr long kFewPages = 50;

TEST_F(MemoryTest, ATextureMadeInTheRoomKeptFaultsNoPageIn) { EXPECT_LT(pagesFaultedInByATexture(), kFewPages); }

/// Every other one freed, so that none joins the end of the heap, which gives itself back as it grows.
class Holes {
public:
    static constexpr std::size_t kBlock = 4 << 20;

    Holes() {
        for (int i = 0; i < 24; ++i) {
            _tBlocks.push_back(std::malloc(kBlock));
            std::memset(_tBlocks.back(), 1, kBlock);
        }
        for (std::size_t i = 0; i < _tBlocks.size(); i += 2) std::free(_tBlocks[i]);
    }
    ~Holes() {
        for (std::size_t i = 1; i < _tBlocks.size(); i += 2) std::free(_tBlocks[i]);
    }

private:
    std::vector<void*> _tBlocks;
};

TEST_F(MemoryTest, WhatTheHeapHoldsFreeBeyondTheRoomGoesBackAndTheRoomStaysReady) {
    const Holes holes;
    const double held = residentMegabytes();
    EXPECT_TRUE(room.trimNow());
    EXPECT_LT(residentMegabytes(), held - 24);
    EXPECT_LT(pagesFaultedInByATexture(), kFewPages);
}

TEST_F(MemoryTest, TheHeapIsLookedAtAgainOnlyOnceTheProcessHoldsMuchMore) {
    const Holes some;
    EXPECT_TRUE(room.trimNow());
    EXPECT_FALSE(room.trimNow());
    const Holes more;
    EXPECT_TRUE(room.trimNow());
}

#else

TEST(MemoryTest, KeepsNoRoomOfItsOwn) { GTEST_SKIP() << "only glibc's own allocator keeps freed room"; }

#endif

}  // namespace
}  // namespace qm
