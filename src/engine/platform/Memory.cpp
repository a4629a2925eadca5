#include "engine/platform/Memory.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#ifdef __GLIBC__
#include <malloc.h>
#include <unistd.h>
#endif

namespace qm {
namespace {

void touch(char* room, std::size_t bytes) {
#ifdef __GLIBC__
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
#else
    constexpr std::size_t page = 4096;
#endif
    for (std::size_t at = 0; room && at < bytes; at += page) static_cast<volatile char*>(room)[at] = 0;
}

#ifdef __GLIBC__
std::size_t residentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}
#endif

}  // namespace

void keepFreedRoom() {
#ifdef __GLIBC__
    // As large as the allocator allows, above any sheet's size: only larger blocks are mapped apart, and given back
    // when freed.
    constexpr int kLargestHeapBlock = 32 << 20;
    // What the heap keeps free at its end as blocks are freed; a RoomKeeper gives back the rest of its free room.
    constexpr int kRoomKeptAtTheEnd = 32 << 20;
    // One heap for every thread, so that the pixels that the decoder's threads make and the game's frees go to the
    // textures that the game makes next.
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    mallopt(M_TRIM_THRESHOLD, kRoomKeptAtTheEnd);
#endif
}

// The first room is allocated here, as a thread may have a heap of its own, and touched on the other thread; a block
// freed goes back to the heap that it came from.
RoomKeeper::RoomKeeper(std::size_t bytes, std::chrono::milliseconds every)
    : _nBytes(bytes),
      _nEvery(every),
      _tThread([this](std::stop_token stop, char* room) { work(stop, room); }, static_cast<char*>(std::malloc(bytes))) {
}

RoomKeeper::~RoomKeeper() = default;

bool RoomKeeper::trimNow() {
    const std::lock_guard lock(_tLock);
    return trim();
}

void RoomKeeper::work(std::stop_token stop, char* room) {
    std::unique_lock lock(_tLock);
    touch(room, _nBytes);
    std::free(room);
#ifdef __GLIBC__
    _nResidentWhenTrimmed = residentBytes();
#endif
    _bReady = true;
    while (!_tWake.wait_for(lock, stop, _nEvery, [&stop] { return stop.stop_requested(); })) trim();
}

bool RoomKeeper::trim() {
#ifdef __GLIBC__
    // So that what a frame or two frees is left to the next.
    constexpr std::size_t kSlack = 8 << 20;
    // Given back, free room still counts as free: what tells is how much more the process holds than it did after the
    // last trim.
    if (residentBytes() <= _nResidentWhenTrimmed + kSlack || mallinfo2().fordblks <= _nBytes + kSlack) return false;
    // Held while the rest goes, then freed again as room that is ready.
    char* room = static_cast<char*>(std::malloc(_nBytes));
    touch(room, _nBytes);
    malloc_trim(0);
    std::free(room);
    _nResidentWhenTrimmed = residentBytes();
    return true;
#else
    return false;
#endif
}

}  // namespace qm
