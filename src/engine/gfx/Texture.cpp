#include "engine/gfx/Texture.h"

#include "base/Log.h"
#include "engine/gfx/Bitmap.h"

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
    if (_pPixels) return _pPixels;
    auto pixels = Bitmap::load(_strPath);
    if (pixels && pixels->width() == _nWidth && pixels->height() == _nHeight) return pixels;
    reportUnreadable(_strPath, _bShipped);
    return nullptr;
}

std::shared_ptr<Texture> Texture::getMask(PixelRect area, float alphaThreshold) {
    std::shared_ptr<Texture>& mask = _tMasks[{area, alphaThreshold}];
    if (mask) return mask;

    auto shape = std::make_shared<Bitmap>(area.width, area.height);
    if (const auto pixels = readPixels()) {
        for (int y = 0; y < area.height; ++y) {
            for (int x = 0; x < area.width; ++x) {
                if (pixels->at(area.x + x, area.y + y).a > alphaThreshold * 255) shape->at(x, y) = kWhite;
            }
        }
    }
    return mask = std::make_shared<Texture>(std::move(shape));
}

}  // namespace qm
