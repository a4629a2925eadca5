/*
 * Finds textures by name through weak pointers, which alone keep nothing alive, and holds the
 * latest files' textures strongly in a reserve ordered by last use. addImage passes both found and
 * newly opened textures through keepInReserve, which moves them to the front and trims the far
 * end. Generated pictures share the map of names but are not put in the reserve here.
 */
#include "engine/gfx/TextureCache.h"

#include <algorithm>

#include "base/Log.h"
#include "engine/io/FileUtils.h"

namespace qm {
namespace {

/// 48 MB once drawn: room for the sheets and the background of a level.
constexpr long kReservePixels = 12'000'000;
// Bounds the reserve when its pictures are too small to reach the pixel limit.
constexpr std::size_t kReserveTextures = 24;

}  // namespace

std::shared_ptr<Texture> TextureCache::addImage(const std::string& file) {
    const auto known = _tTextures.find(file);
    std::shared_ptr<Texture> texture = known == _tTextures.end() ? nullptr : known->second.lock();
    if (!texture) {
        const FileUtils& files = FileUtils::getInstance();
        const bool shipped = !file.starts_with('/') || file.starts_with(files.getResourceRoot());
        const std::string path = files.fullPathFor(file);
        if (path.empty()) {
            Log::write(shipped ? LogLevel::kFault : LogLevel::kWarning,
                       fmt::format("frame or picture \"{}\" is missing", file));
            return nullptr;
        }
        texture = Texture::open(path, shipped);
        if (!texture) return nullptr;
        // Names whose textures have gone are swept out only here, when another file has been
        // opened.
        std::erase_if(_tTextures, [](const auto& entry) { return entry.second.expired(); });
        _tTextures[file] = texture;
    }
    keepInReserve(texture);
    return texture;
}

std::shared_ptr<Texture> TextureCache::addGenerated(const std::string& name, std::shared_ptr<const Bitmap> (*make)()) {
    // An unknown name gets an empty entry, whose lock is null, so make runs only when no such
    // texture lives.
    std::shared_ptr<Texture> texture = _tTextures[name].lock();
    if (!texture) _tTextures[name] = texture = std::make_shared<Texture>(make());
    return texture;
}

void TextureCache::removeTextureForKey(const std::string& file) {
    if (const auto entry = _tTextures.extract(file)) std::erase(_tReserve, entry.mapped().lock());
}

void TextureCache::keepInReserve(const std::shared_ptr<Texture>& texture) {
    std::erase(_tReserve, texture);
    _tReserve.push_front(texture);

    // One that others hold takes no room: the reserve keeps it only for when they let it go, as when a screen that
    // holds many sheets is built while the one before still shows.
    std::size_t kept = 0, alone = 0;
    for (long pixels = 0; kept < _tReserve.size(); ++kept) {
        // The reserve's own pointer counts as one. During addImage the caller's pointer adds
        // another, so the texture being added takes no room yet.
        if (_tReserve[kept].use_count() > 1) continue;
        pixels += _tReserve[kept]->getPixelsWide() * _tReserve[kept]->getPixelsHigh();
        // Stops at the first that does not fit, and all behind it go too. Of three unshared 2048
        // by 2048 pictures, two make 8,388,608 pixels and the third would make 12,582,912, so it
        // is dropped.
        if (pixels > kReservePixels || ++alone > kReserveTextures) break;
    }
    // The newest stays even when it exceeds the limit by itself.
    _tReserve.resize(std::max<std::size_t>(kept, 1));
}

std::shared_ptr<Texture> TextureCache::findDecodedAhead() const {
    for (const auto& entry : _tTextures) {
        if (auto texture = entry.second.lock(); texture && texture->isDecodedAhead()) return texture;
    }
    return nullptr;
}

std::shared_ptr<void> TextureCache::holdUploadsOnEveryFrame() {
    ++_nEveryFrameHolds;
    // The pointer is null, but its deleter still runs when the last copy goes. A hold may outlive
    // the cache, hence the check.
    return {nullptr, [](void*) {
                if (TextureCache::exists()) --TextureCache::getInstance()._nEveryFrameHolds;
            }};
}

std::string TextureCache::getCachedTextureInfo() const {
    long held = 0, ahead = 0;
    for (const auto& entry : _tTextures) {
        const auto texture = entry.second.lock();
        held += texture != nullptr;
        ahead += texture && texture->isDecodingAhead();
    }
    return fmt::format("TextureCache: {} textures, {} in reserve, {} decoded ahead and not drawn yet", held,
                       _tReserve.size(), ahead);
}

}  // namespace qm
