/*
 * Draws a placeholder portrait as a PNG in memory and translates picture addresses between their
 * stored and their served form. For a drawing, the path's checksum picks the background, the
 * pixels are computed row by row, and the result is compressed and wrapped in PNG chunks. Nothing
 * drawn is stored, as the same path gives the same picture again. For addresses, pictureToKeep()
 * strips the base address that changes with the port, and pictureUrl() puts the current one back.
 */
#include "sandbox/Pictures.h"

#include <fmt/format.h>
#include <zlib.h>

#include <array>
#include <cmath>

namespace qm::sandbox {
namespace {

constexpr int kSide = 128;
constexpr std::string_view kLoopback = "http://127.0.0.1:";

using Rgb = std::array<double, 3>;
constexpr Rgb kCream{255, 248, 232};
constexpr Rgb kBackgrounds[] = {{255, 146, 43},  {47, 168, 79},  {66, 139, 222},
                                {151, 106, 214}, {232, 98, 120}, {32, 164, 170}};

uLong checksum(std::string_view bytes) {
    return crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

// Writes the low 32 bits, highest byte first, as PNG wants its numbers: 128 becomes 0, 0, 0, 128.
std::string bigEndian(uLong number) {
    std::string bytes;
    for (const int shift : {24, 16, 8, 0}) bytes += static_cast<char>(number >> shift);
    return bytes;
}

std::string chunk(const std::string& type, const std::string& data) {
    // The length counts the data alone, but the checksum covers the type as well.
    return bigEndian(data.size()) + type + data + bigEndian(checksum(type + data));
}

std::string deflated(const std::string& bytes) {
    // Goes in as the room available, here the worst case, and comes back as the length used, to
    // which the string is then cut.
    uLongf size = compressBound(bytes.size());
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
             bytes.size());
    packed.resize(size);
    return packed;
}

/// How much of the pixel the head or the shoulders cover, from 0 to 1.
double figureCoverage(int x, int y) {
    const auto disc = [&](double centreY, double radius) {
        // Measured from the pixel's centre, the cover falls from 1 half a pixel inside the edge to
        // 0 half a pixel outside, which smooths the outline.
        return std::clamp(radius + 0.5 - std::hypot(x + 0.5 - kSide / 2, y + 0.5 - centreY * kSide), 0.0, 1.0);
    };
    // The larger cover is taken, not the sum, so the result cannot exceed 1.
    return std::max(disc(0.39, 0.19 * kSide), disc(1.0, 0.37 * kSide));
}

std::string scanlines(const Rgb& background) {
    std::string bytes;
    for (int y = 0; y < kSide; ++y) {
        bytes += '\0';  // The row is unfiltered.
        // Darkens the background downwards, from 1 in the top row through 0.9 in row 64 to about
        // 0.8 in the last.
        const double shade = 1 - 0.2 * y / kSide;
        for (int x = 0; x < kSide; ++x) {
            const double coverage = figureCoverage(x, y);
            for (std::size_t channel = 0; channel < background.size(); ++channel) {
                bytes +=
                    static_cast<char>(std::lround(std::lerp(background[channel] * shade, kCream[channel], coverage)));
            }
        }
    }
    return bytes;
}

}  // namespace

bool isPicturePath(std::string_view path) { return path.ends_with("/picture"); }

std::string drawPicture(std::string_view path) {
    const std::string eightBitRgb{8, 2, 0, 0, 0};
    const Rgb& background = kBackgrounds[checksum(path) % std::size(kBackgrounds)];
    return "\x89PNG\r\n\x1a\n" + chunk("IHDR", bigEndian(kSide) + bigEndian(kSide) + eightBitRgb) +
           chunk("IDAT", deflated(scanlines(background))) + chunk("IEND", "");
}

std::string pictureToKeep(const std::string& address, const std::string& baseUrl) {
    const auto slash = address.find('/', kLoopback.size());
    if (!address.starts_with(kLoopback) || slash == address.npos) return address;
    // The game repeats its login body at every start, with the port of the run in which it was made.
    const std::string path = address.substr(slash);
    const bool isOurs = address.substr(0, slash) == baseUrl || isPicturePath(path.substr(0, path.find('?')));
    return isOurs ? path : address;
}

std::string pictureUrl(const Value& userId, const std::string& kept, const std::string& baseUrl) {
    if (kept.empty()) return fmt::format("{}/users/{}/picture", baseUrl, userId.toText());
    return kept.starts_with('/') ? baseUrl + kept : kept;
}

}  // namespace qm::sandbox
