#include "engine/gfx/PictureDecoder.h"

#include <SDL_image.h>
#include <SDL_thread.h>
#include <malloc.h>

#include "engine/gfx/Bitmap.h"

namespace qm {
namespace {

/// Pixels decoded on the decoder's threads are freed on the game's, back into the arena of the thread that made them,
/// where glibc would keep them; and its threshold for giving large blocks a mapping of their own rises with each
/// one freed. A fixed one maps every picture of this size or more and gives it back whole.
constexpr int kMappedBytes = 2 << 20;

}  // namespace

PendingPicture::PendingPicture(std::string bytes) : _strBytes(std::move(bytes)) {}

PendingPicture::~PendingPicture() = default;

std::unique_ptr<Bitmap> PendingPicture::take() {
    decodeIfQueued();
    std::unique_lock lock(_tLock);
    _tDone.wait(lock, [this] { return _eStage == Stage::kDone; });
    return std::move(_pPixels);
}

bool PendingPicture::isDone() const {
    const std::lock_guard lock(_tLock);
    return _eStage == Stage::kDone;
}

void PendingPicture::decodeIfQueued() {
    {
        const std::lock_guard lock(_tLock);
        if (_eStage != Stage::kQueued) return;
        _eStage = Stage::kDecoding;
    }
    auto pixels = Bitmap::decode(_strBytes);
    {
        const std::lock_guard lock(_tLock);
        _pPixels = std::move(pixels);
        _strBytes = {};
        _eStage = Stage::kDone;
    }
    _tDone.notify_all();
}

PictureDecoder::PictureDecoder(int threads) {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, kMappedBytes);
#endif
    // The loaders start on first use, which is no job for two threads at once.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    for (int i = 0; i < threads; ++i) _tThreads.emplace_back([this] { work(); });
}

PictureDecoder::~PictureDecoder() {
    {
        const std::lock_guard lock(_tLock);
        _bStopping = true;
    }
    _tQueued.notify_all();
    for (std::thread& thread : _tThreads) thread.join();
}

std::shared_ptr<PendingPicture> PictureDecoder::decode(std::string bytes) {
    auto picture = std::make_shared<PendingPicture>(std::move(bytes));
    {
        const std::lock_guard lock(_tLock);
        _tQueue.push_back(picture);
    }
    _tQueued.notify_one();
    return picture;
}

void PictureDecoder::work() {
    for (;;) {
        std::shared_ptr<PendingPicture> next;
        {
            std::unique_lock lock(_tLock);
            _tQueued.wait(lock, [this] { return _bStopping || !_tQueue.empty(); });
            // SDL keeps the text of the last error for each thread that met one, and frees it only for its own.
            if (_bStopping) return SDL_TLSCleanup();
            next = _tQueue.front().lock();
            _tQueue.pop_front();
        }
        if (next) next->decodeIfQueued();
    }
}

}  // namespace qm
