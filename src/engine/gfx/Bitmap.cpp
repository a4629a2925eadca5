#include "engine/gfx/Bitmap.h"

#include <SDL_image.h>

#include <fstream>

namespace qm {
namespace {

/// Also what keeps a small hostile download from unpacking into gigabytes.
constexpr int kMaxPictureSide = 4096;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::uint32_t readBigEndian(std::istream& file, int bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) value = value << 8 | (file.get() & 0xFF);
    return value;
}

PixelRect readPngBounds(std::istream& file) {
    constexpr int kWidthOffset = 16;
    file.seekg(kWidthOffset);
    const auto width = static_cast<int>(readBigEndian(file, 4));
    return {0, 0, width, static_cast<int>(readBigEndian(file, 4))};
}

PixelRect readJpegBounds(std::istream& file) {
    while (file.get() == 0xFF) {
        int marker = file.get();
        while (marker == 0xFF) marker = file.get();
        const auto length = static_cast<int>(readBigEndian(file, 2));
        const bool startsFrame = marker >= 0xC0 && marker <= 0xC2;
        if (startsFrame) {
            file.ignore(1);
            const auto height = static_cast<int>(readBigEndian(file, 2));
            return {0, 0, static_cast<int>(readBigEndian(file, 2)), height};
        }
        if (length < 2) break;
        file.ignore(length - 2);
    }
    return {};
}

}  // namespace

std::optional<PixelRect> readPictureBounds(const std::string& path) {
    constexpr std::uint32_t kPngMark = 0x8950, kJpegMark = 0xFFD8;
    std::ifstream file(path, std::ios::binary);
    const std::uint32_t mark = readBigEndian(file, 2);
    const PixelRect bounds = mark == kPngMark    ? readPngBounds(file)
                             : mark == kJpegMark ? readJpegBounds(file)
                                                 : PixelRect{};
    const auto isDrawable = [](int side) { return side > 0 && side <= kMaxPictureSide; };
    if (!file || !isDrawable(bounds.width) || !isDrawable(bounds.height)) return std::nullopt;
    return bounds;
}

Bitmap::Bitmap(int width, int height)
    : _nWidth(width), _nHeight(height), _tPixels(static_cast<std::size_t>(width) * height, coverage(0)) {}

std::unique_ptr<Bitmap> Bitmap::load(const std::string& path) {
    if (!readPictureBounds(path)) return nullptr;
    Surface surface(IMG_Load(path.c_str()), SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return nullptr;

    auto bitmap = std::make_unique<Bitmap>(surface->w, surface->h);
    for (int y = 0; y < surface->h; ++y) {
        const Color* source = static_cast<const Color*>(surface->pixels) + y * (surface->pitch / sizeof(Color));
        Color* target = &bitmap->at(0, y);
        for (int x = 0; x < surface->w; ++x) {
            if (source[x].a != 0) target[x] = source[x].a == 255 ? source[x] : premultiplied(source[x]);
        }
    }
    return bitmap;
}

bool Bitmap::savePng(const std::string& path) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(_tPixels.data()), _nWidth, _nHeight, 32,
                                                             pitch(), SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace qm
