#pragma once

#include <atomic>
#include <cstddef>
#include <thread>

namespace qm {

/// Has every thread allocate from one heap, which keeps the room of what is freed rather than give it back at once.
/// Making a texture costs the system a fault for every fresh page of it, which on a software driver comes to 8 ms for
/// a sheet of 1400 x 1500 pixels, paid on the frame that makes it; room that the process already holds costs a tenth
/// of that. So the pixels that the decoder's threads made, once uploaded, and the textures that go leave their room
/// to the next textures. Call it before threads start; it does nothing where the allocator has no such settings.
void keepFreedRoom();

struct HeapPolicy {
    HeapPolicy() { keepFreedRoom(); }
};

/// Room of the calling thread's heap, touched on a thread of its own and then freed, for the heap to keep: the textures
/// that the first screens make find it ready instead of faulting their pages in on a frame.
class RoomReserve {
public:
    /// In one block, which holds a texture as large, up to the largest that the heap itself holds.
    explicit RoomReserve(std::size_t bytes);

    /// Whether it has been touched and freed.
    bool isReady() const { return _bReady; }

private:
    std::atomic<bool> _bReady = false;
    std::jthread _tThread;
};

}  // namespace qm
