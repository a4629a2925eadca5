#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>

#include "base/Service.h"
#include "engine/gfx/Texture.h"

namespace qm {

/// Shares one texture among all users of a picture file. A texture goes with its last user, except that the latest
/// few stay in reserve, so that a screen rebuilt at once decodes nothing. Those that others still hold count for none
/// of the few.
class TextureCache : public Service<TextureCache> {
public:
    /// By resource name, or by absolute path for a picture from outside, such as a download. Null when it is missing
    /// or broken: a fault for a resource, a warning for the other.
    std::shared_ptr<Texture> addImage(const std::string& file);
    /// A picture that the program makes, shared under a name of its own.
    std::shared_ptr<Texture> addGenerated(const std::string& name, std::shared_ptr<const Bitmap> (*make)());
    /// Forgets the file, so that the next addImage reads it again. Those who show it keep the old picture.
    void removeTextureForKey(const std::string& file);
    /// Gives up the reserve.
    void removeUnusedTextures() { _tReserve.clear(); }

    /// Puts a texture first in the reserve.
    void keepInReserve(const std::shared_ptr<Texture>& texture);

    /// One of the textures whose pixels have been decoded ahead and wait to be uploaded; null when none waits.
    std::shared_ptr<Texture> findDecodedAhead() const;
    /// Held by a screen whose frames draw little, as the loading screen's: while one is held, the textures decoded
    /// ahead go up on every frame, and not only on those that draw nothing anew, so that the screens after it make
    /// none.
    [[nodiscard]] std::shared_ptr<void> holdUploadsOnEveryFrame();
    bool uploadsOnEveryFrame() const { return _nEveryFrameHolds > 0; }

    /// A line for the log: how many textures are held.
    std::string getCachedTextureInfo() const;

private:
    std::map<std::string, std::weak_ptr<Texture>> _tTextures;
    std::deque<std::shared_ptr<Texture>> _tReserve;
    int _nEveryFrameHolds = 0;
};

}  // namespace qm
