/*
 * Turns PNG and JPEG files into premultiplied RGBA pixels. The header is read first, by code that
 * allocates no pixels, and only a picture of acceptable size goes on to SDL_image. The decoded
 * surface is converted if need be, premultiplied in place and measured for opaque runs. A Bitmap's
 * pixels lie either in its own vector or in a surface it owns, and _pPixels points to whichever it
 * is.
 */
#include "engine/gfx/Bitmap.h"

#include <SDL_image.h>

#include <fstream>
#include <span>
#include <streambuf>
#include <utility>

namespace qm {
namespace {

/// Also what keeps a small hostile download from unpacking into gigabytes.
constexpr int kMaxPictureSide = 4096;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// At the end of the file get returns -1, which counts here as 0xFF; the stream is then in a failed
// state, which readBounds checks. The bytes 00 00 02 00 give 512.
std::uint32_t readBigEndian(std::istream& file, int bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) value = value << 8 | (file.get() & 0xFF);
    return value;
}

/// Reads bytes in memory as a stream, without copying them.
class MemoryStream : public std::streambuf {
public:
    explicit MemoryStream(std::string_view bytes) {
        // The cast is only for setg, which takes char*; the bytes are just read. They must outlive
        // the stream.
        char* begin = const_cast<char*>(bytes.data());
        setg(begin, begin, begin + bytes.size());
    }
};

/// After the mark of two bytes.
PixelRect readPngBounds(std::istream& file) {
    constexpr int kWidthOffset = 16;
    // Ahead of the width lie the 8-byte signature and the length and name of the first chunk, 4
    // bytes each.
    file.ignore(kWidthOffset - 2);
    const auto width = static_cast<int>(readBigEndian(file, 4));
    return {0, 0, width, static_cast<int>(readBigEndian(file, 4))};
}

// Walks the segments until one that starts a frame, which holds the size. Any other outcome gives
// an empty rectangle, which readBounds turns down.
PixelRect readJpegBounds(std::istream& file) {
    while (file.get() == 0xFF) {
        int marker = file.get();
        while (marker == 0xFF) marker = file.get();
        const auto length = static_cast<int>(readBigEndian(file, 2));
        const bool startsFrame = marker >= 0xC0 && marker <= 0xC2;
        if (startsFrame) {
            // Skips the sample precision. The height is stored before the width.
            file.ignore(1);
            const auto height = static_cast<int>(readBigEndian(file, 2));
            return {0, 0, static_cast<int>(readBigEndian(file, 2)), height};
        }
        // The length counts its own two bytes, so anything less is malformed and would make the
        // skip negative.
        if (length < 2) break;
        file.ignore(length - 2);
    }
    return {};
}

std::optional<PixelRect> readBounds(std::istream& file) {
    constexpr std::uint32_t kPngMark = 0x8950, kJpegMark = 0xFFD8;
    const std::uint32_t mark = readBigEndian(file, 2);
    const PixelRect bounds = mark == kPngMark    ? readPngBounds(file)
                             : mark == kJpegMark ? readJpegBounds(file)
                                                 : PixelRect{};
    const auto isDrawable = [](int side) { return side > 0 && side <= kMaxPictureSide; };
    // A side too large for an int has turned negative by now and is refused as well.
    if (!file || !isDrawable(bounds.width) || !isDrawable(bounds.height)) return std::nullopt;
    return bounds;
}

Bitmap::OpaqueRun longestOpaqueRun(const Color* row, int width) {
    Bitmap::OpaqueRun longest;
    // One step past the last pixel closes a run that reaches the edge. Alphas 255, 0, 255, 255
    // give {0, 1} at x = 1, then {2, 4} at x = 4. Among equal runs the first stays; a row with no
    // opaque pixel gives {0, 0}.
    for (int start = 0, x = 0; x <= width; ++x) {
        if (x < width && row[x].a == 255) continue;
        if (x - start > longest.second - longest.first) longest = {start, x};
        start = x + 1;
    }
    return longest;
}

/// Whether any pixel of the decoded picture can be less than opaque.
bool mayHaveAlpha(SDL_Surface& surface) {
    // Palette entries can carry alpha of their own, and a colour key marks one colour as clear.
    const Uint32 format = surface.format->format;
    return SDL_ISPIXELFORMAT_ALPHA(format) || SDL_ISPIXELFORMAT_INDEXED(format) || SDL_HasColorKey(&surface);
}

}  // namespace

std::optional<PixelRect> readPictureBounds(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return readBounds(file);
}

std::optional<std::string> readPictureFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    // Opened at its end, the file's position is its size; -1 stands for a file that did not open.
    const std::streamoff size = file ? static_cast<std::streamoff>(file.tellg()) : -1;
    if (size < 0) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (!file.seekg(0).read(bytes.data(), size)) return std::nullopt;
    return bytes;
}

Bitmap::Bitmap(int width, int height)
    : _nWidth(width),
      _nHeight(height),
      _tPixels(static_cast<std::size_t>(width) * height, coverage(0)),
      _pPixels(_tPixels.data()) {}

// Takes ownership of the surface, which must be RGBA32 with no padding between rows, as at() steps
// by the width alone.
Bitmap::Bitmap(SDL_Surface* surface)
    : _nWidth(surface->w), _nHeight(surface->h), _pSurface(surface), _pPixels(static_cast<Color*>(surface->pixels)) {}

Bitmap::~Bitmap() { SDL_FreeSurface(_pSurface); }

// A moved vector keeps its buffer, so the pointer taken over stays valid for either kind of
// storage.
Bitmap::Bitmap(Bitmap&& other) noexcept
    : _nWidth(other._nWidth),
      _nHeight(other._nHeight),
      _tPixels(std::move(other._tPixels)),
      _pSurface(std::exchange(other._pSurface, nullptr)),
      _pPixels(std::exchange(other._pPixels, nullptr)),
      _tOpaqueRuns(std::move(other._tOpaqueRuns)) {}

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept {
    if (this == &other) return *this;
    // The inner exchange empties the other bitmap, the outer one installs its surface, and the old
    // surface is freed.
    SDL_FreeSurface(std::exchange(_pSurface, std::exchange(other._pSurface, nullptr)));
    _nWidth = other._nWidth;
    _nHeight = other._nHeight;
    _tPixels = std::move(other._tPixels);
    _pPixels = std::exchange(other._pPixels, nullptr);
    _tOpaqueRuns = std::move(other._tOpaqueRuns);
    return *this;
}

std::unique_ptr<Bitmap> Bitmap::load(const std::string& path) {
    const auto bytes = readPictureFile(path);
    return bytes ? decode(*bytes) : nullptr;
}

std::unique_ptr<Bitmap> Bitmap::decode(std::string_view bytes) {
    MemoryStream memory(bytes);
    std::istream header(&memory);
    if (!readBounds(header)) return nullptr;
    // The 1 has SDL_image close the memory reader, whether or not decoding succeeds.
    Surface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1), SDL_FreeSurface);
    // Asked before the conversion, after which every picture has an alpha channel.
    const bool hasAlpha = surface && mayHaveAlpha(*surface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        // The new surface is made before reset frees the old one. A failed conversion leaves null,
        // caught below.
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return nullptr;

    // Drawn from the decoder's own pixels, whose rows SDL packs at four bytes a pixel, premultiplied where they lie; a
    // picture opaque throughout has nothing to multiply.
    const int width = surface->w, height = surface->h;
    std::unique_ptr<Bitmap> bitmap(new Bitmap(surface.release()));
    if (hasAlpha) {
        for (Color& pixel : std::span(&bitmap->at(0, 0), static_cast<std::size_t>(width) * height)) {
            // A channel of 200 at alpha 128 becomes (25600 + 127) / 255 = 100.
            if (pixel.a != 255) pixel = pixel.a == 0 ? coverage(0) : premultiplied(pixel);
        }
    }
    // Here rather than when it is uploaded, which is on the frame that first draws it.
    bitmap->_tOpaqueRuns = hasAlpha ? bitmap->findOpaqueRuns() : std::vector<OpaqueRun>(height, OpaqueRun{0, width});
    return bitmap;
}

std::vector<Bitmap::OpaqueRun> Bitmap::findOpaqueRuns() const {
    std::vector<OpaqueRun> runs;
    runs.reserve(_nHeight);
    for (int y = 0; y < _nHeight; ++y) runs.push_back(longestOpaqueRun(&at(0, y), _nWidth));
    return runs;
}

bool Bitmap::savePng(const std::string& path) const {
    // The surface borrows the pixels without copying them, and freeing it leaves them alone.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(_pPixels, _nWidth, _nHeight, 32, pitch(), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace qm
