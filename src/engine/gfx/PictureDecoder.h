#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "base/Service.h"

namespace qm {

class Bitmap;

/// A picture on its way from a file's bytes to pixels: the one thing that the decoder's threads share with the game.
class PendingPicture {
public:
    explicit PendingPicture(std::string bytes);
    ~PendingPicture();

    /// The pixels, once. Waits for a decoding under way, and decodes one not begun yet on the calling thread rather
    /// than wait for its turn. Null for bytes that are no sound picture.
    std::unique_ptr<Bitmap> take();
    /// Whether take would find the pixels, or their absence, without waiting.
    bool isDone() const;
    /// Decodes, unless some thread has begun already.
    void decodeIfQueued();

private:
    enum class Stage { kQueued, kDecoding, kDone };

    mutable std::mutex _tLock;
    std::condition_variable _tDone;
    Stage _eStage = Stage::kQueued;
    /// Touched only by the thread that moved the stage on from kQueued.
    std::string _strBytes;
    std::unique_ptr<Bitmap> _pPixels;
};

/// Threads that decode pictures ahead of their first drawing, so that a frame waits only for what is not ready yet.
/// Only the game's thread calls it.
class PictureDecoder : public Service<PictureDecoder> {
public:
    explicit PictureDecoder(int threads = 2);
    /// Decodings not begun are left to whoever takes them.
    ~PictureDecoder();

    std::shared_ptr<PendingPicture> decode(std::string bytes);

private:
    void work();

    std::mutex _tLock;
    std::condition_variable _tQueued;
    /// A picture that nobody waits for any more is skipped.
    std::deque<std::weak_ptr<PendingPicture>> _tQueue;
    bool _bStopping = false;
    std::vector<std::thread> _tThreads;
};

}  // namespace qm
