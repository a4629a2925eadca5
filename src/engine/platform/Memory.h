#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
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

/// Keeps about so much of the heap's free room in pages already touched, on a thread of its own. As it starts, it
/// touches that much, so that the textures of the first screens find it ready; then, every so often, it gives the
/// system back what the heap holds free beyond it, as a screen of many pictures leaves much behind when it goes.
class RoomKeeper {
public:
    /// In one block, which holds a texture as large, up to the largest that the heap itself holds.
    explicit RoomKeeper(std::size_t bytes, std::chrono::milliseconds every = std::chrono::seconds(2));
    ~RoomKeeper();

    /// Whether the room has been touched once.
    bool isReady() const { return _bReady; }
    /// Gives back what lies beyond the room now, if the process has come to hold much more since it last did; waits
    /// until it is done.
    bool trimNow();

private:
    void work(std::stop_token stop, char* room);
    bool trim();

    const std::size_t _nBytes;
    const std::chrono::milliseconds _nEvery;
    std::size_t _nResidentWhenTrimmed = 0;
    std::atomic<bool> _bReady = false;
    std::mutex _tLock;
    std::condition_variable_any _tWake;
    std::jthread _tThread;
};

}  // namespace qm
