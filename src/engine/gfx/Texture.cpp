/*
 * Opens a picture by its header alone and gets its pixels on demand: from memory, from a decode
 * that prefetch began, or from the file. takePixels hands them to a renderer and rules out later
 * prefetching, while readPixels and the masks built on it leave that state alone. Pixels from a
 * file must pass checked.
 */
#include "engine/gfx/Texture.h"

#include <utility>

#include "base/Log.h"
#include "engine/gfx/Bitmap.h"
#include "engine/gfx/PictureDecoder.h"

namespace qm {
namespace {

void reportUnreadable(const std::string& path, bool shipped) {
    Log::write(shipped ? LogLevel::kFault : LogLevel::kWarning, fmt::format("picture \"{}\" cannot be read", path));
}

}  // namespace

std::shared_ptr<Texture> Texture::open(const std::string& path, bool shipped) {
    const auto bounds = readPictureBounds(path);
    if (!bounds) {
        reportUnreadable(path, shipped);
        return nullptr;
    }
    std::shared_ptr<Texture> texture(new Texture);
    texture->_strPath = path;
    texture->_nWidth = bounds->width;
    texture->_nHeight = bounds->height;
    texture->_bShipped = shipped;
    return texture;
}

Texture::Texture(std::shared_ptr<const Bitmap> pixels)
    : _pPixels(std::move(pixels)), _nWidth(_pPixels->width()), _nHeight(_pPixels->height()) {}

std::shared_ptr<const Bitmap> Texture::readPixels() const {
    return _pPixels ? _pPixels : checked(Bitmap::load(_strPath));
}

void Texture::prefetch() {
    if (_pPixels || _bTaken || _pPending || !PictureDecoder::exists()) return;
    // One that cannot be read is reported by whoever takes it.
    if (auto bytes = readPictureFile(_strPath)) _pPending = PictureDecoder::getInstance().decode(std::move(*bytes));
}

std::shared_ptr<const Bitmap> Texture::takePixels() {
    // Never reset, so a prefetch after this does nothing.
    _bTaken = true;
    if (!_pPending) return readPixels();
    // Lets the pending decode go, so a second call reads the file again.
    return checked(std::exchange(_pPending, nullptr)->take());
}

bool Texture::isDecodedAhead() const { return _pPending && _pPending->isDone(); }

std::shared_ptr<const Bitmap> Texture::checked(std::shared_ptr<const Bitmap> pixels) const {
    // The file may have changed since open read the header that gave this size.
    if (pixels && pixels->width() == _nWidth && pixels->height() == _nHeight) return pixels;
    reportUnreadable(_strPath, _bShipped);
    return nullptr;
}

std::shared_ptr<Texture> Texture::getMask(PixelRect area, float alphaThreshold) {
    std::shared_ptr<Texture>& mask = _tMasks[{area, alphaThreshold}];
    if (mask) return mask;

    // A picture that cannot be read gives a mask with nothing marked, which is kept too.
    auto shape = std::make_shared<Bitmap>(area.width, area.height);
    if (const auto pixels = readPixels()) {
        for (int y = 0; y < area.height; ++y) {
            for (int x = 0; x < area.width; ++x) {
                // A threshold of 0.5 gives 127.5, so an alpha of 128 counts and 127 does not.
                if (pixels->at(area.x + x, area.y + y).a > alphaThreshold * 255) shape->at(x, y) = kWhite;
            }
        }
    }
    return mask = std::make_shared<Texture>(std::move(shape));
}

}  // namespace qm
