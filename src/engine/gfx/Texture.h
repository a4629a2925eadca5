#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/scene/Geometry.h"

namespace qm {

class Bitmap;
class PendingPicture;

/// A rectangle of pixels from a picture's top left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    auto operator<=>(const PixelRect&) const = default;
};

/// A picture to draw from. It needs no window: its pixels are decoded ahead when it is known to be needed, else when a
/// Renderer first draws it, and that renderer keeps them for as long as the texture lives.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// Reads only the file's header. Null unless it is a PNG or JPEG of a size that can be drawn. Damage found later
    /// is a fault in a shipped picture and a warning in any other.
    static std::shared_ptr<Texture> open(const std::string& path, bool shipped);
    /// Pixels made by the program.
    explicit Texture(std::shared_ptr<const Bitmap> pixels);

    int getPixelsWide() const { return _nWidth; }
    int getPixelsHigh() const { return _nHeight; }
    /// Whether the pixels are made by the program and kept, so that readPixels costs nothing.
    bool keepsPixels() const { return _pPixels != nullptr; }
    /// Decodes the file anew on each call; null when it is damaged.
    std::shared_ptr<const Bitmap> readPixels() const;
    /// Begins to decode the file on the PictureDecoder's threads, for a renderer that is to draw it soon. Does nothing
    /// for pixels made by the program, or once a renderer has taken them, so that none are held twice.
    void prefetch();
    /// The pixels for a renderer to upload: those decoded ahead, else decoded now. Null, as readPixels, when damaged.
    std::shared_ptr<const Bitmap> takePixels();
    /// Whether pixels decoded ahead wait for a renderer, or are being decoded for one.
    bool isDecodingAhead() const { return _pPending != nullptr; }
    /// Whether pixels decoded ahead wait for a renderer, so that takePixels would not wait.
    bool isDecodedAhead() const;
    /// Lets the pixels decoded ahead go, for a screen that has gone without drawing them.
    void cancelPrefetch() { _pPending.reset(); }

    /// White where the area's alpha is above the threshold (0 to 1), clear elsewhere.
    std::shared_ptr<Texture> getMask(PixelRect area, float alphaThreshold);

private:
    Texture() = default;

    std::string _strPath;
    std::shared_ptr<const Bitmap> checked(std::shared_ptr<const Bitmap> pixels) const;

    std::shared_ptr<const Bitmap> _pPixels;
    std::shared_ptr<PendingPicture> _pPending;
    bool _bTaken = false;
    std::map<std::pair<PixelRect, float>, std::shared_ptr<Texture>> _tMasks;
    int _nWidth = 0;
    int _nHeight = 0;
    bool _bShipped = true;
};

}  // namespace qm
