#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/gfx/Texture.h"

struct SDL_Surface;

namespace qm {

/// Pixels in memory, row by row from the top left. Colours are premultiplied by their alpha, so that filtering draws
/// no dark fringe from clear neighbours.
class Bitmap {
public:
    /// All clear.
    Bitmap(int width, int height);
    ~Bitmap();
    Bitmap(Bitmap&& other) noexcept;
    Bitmap& operator=(Bitmap&& other) noexcept;

    /// Null for anything but a sound PNG or JPEG file.
    static std::unique_ptr<Bitmap> load(const std::string& path);
    /// The same of a file's bytes. It touches nothing but them and what it makes, so any thread may call it.
    static std::unique_ptr<Bitmap> decode(std::string_view bytes);
    bool savePng(const std::string& path) const;

    /// Where the longest run of opaque pixels of a row starts and ends.
    using OpaqueRun = std::pair<int, int>;
    /// Those of each row, measured as a file is decoded, on the thread that decodes it; empty for other pixels.
    const std::vector<OpaqueRun>& opaqueRuns() const { return _tOpaqueRuns; }
    /// Measures them now.
    std::vector<OpaqueRun> findOpaqueRuns() const;

    int width() const { return _nWidth; }
    int height() const { return _nHeight; }
    int pitch() const { return _nWidth * static_cast<int>(sizeof(Color)); }
    Color& at(int x, int y) { return _pPixels[static_cast<std::size_t>(y) * _nWidth + x]; }
    const Color& at(int x, int y) const { return _pPixels[static_cast<std::size_t>(y) * _nWidth + x]; }

private:
    /// Those of a decoded surface, which it keeps.
    explicit Bitmap(SDL_Surface* surface);

    int _nWidth;
    int _nHeight;
    std::vector<Color> _tPixels;
    /// A picture decoded is drawn from the pixels that the decoder made, not from a copy: each would need room as
    /// large.
    SDL_Surface* _pSurface = nullptr;
    Color* _pPixels;
    std::vector<OpaqueRun> _tOpaqueRuns;
};

constexpr Color premultiplied(Color color) {
    const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * color.a + 127) / 255); };
    return {scaled(color.r), scaled(color.g), scaled(color.b), color.a};
}

/// White of that coverage.
constexpr Color coverage(std::uint8_t alpha) { return {alpha, alpha, alpha, alpha}; }

/// The size in a PNG or JPEG file's header. Nothing for another file, or for a size too large to draw.
std::optional<PixelRect> readPictureBounds(const std::string& path);

/// The whole file; nothing when it cannot be read.
std::optional<std::string> readPictureFile(const std::string& path);

}  // namespace qm
