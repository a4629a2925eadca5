#include "engine/platform/Memory.h"

#include <cstdlib>
#ifdef __GLIBC__
#include <malloc.h>
#include <unistd.h>
#endif

namespace qm {
void keepFreedRoom() {
#ifdef __GLIBC__
    // As large as the allocator allows, above any sheet's size: only larger blocks are mapped apart, and given back
    // when freed.
    constexpr int kLargestHeapBlock = 32 << 20;
    // What the heap keeps free at its end; the room between the blocks in use it keeps in any case.
    constexpr int kRoomKeptAtTheEnd = 32 << 20;
    // One heap for every thread, so that the pixels that the decoder's threads make and the game's frees go to the
    // textures that the game makes next.
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    mallopt(M_TRIM_THRESHOLD, kRoomKeptAtTheEnd);
#endif
}

// Allocated here, as a thread may have a heap of its own, and touched on the other thread; a block freed goes back to
// the heap that it came from.
RoomReserve::RoomReserve(std::size_t bytes)
    : _tThread([this, bytes, room = static_cast<char*>(std::malloc(bytes))] {
#ifdef __GLIBC__
          const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
#else
          constexpr std::size_t page = 4096;
#endif
          for (std::size_t at = 0; room && at < bytes; at += page) static_cast<volatile char*>(room)[at] = 0;
          std::free(room);
          _bReady = true;
      }) {
}

}  // namespace qm
