/*
 * Builds a zip archive in memory, byte by byte, with names, contents and Unix modes taken as given
 * and nothing checked.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qm {

struct ZipEntry {
    std::string name;
    std::string content;
    std::uint32_t unixMode = 0100644;
};

/// An uncompressed zip, written by hand so that it can hold what an honest packer refuses.
inline std::string makeZip(const std::vector<ZipEntry>& entries) {
    // Little-endian, as zip wants it: 0x0314 becomes the bytes 14 03.
    const auto u16 = [](std::size_t n) { return std::string{static_cast<char>(n), static_cast<char>(n >> 8)}; };
    const auto u32 = [&](std::size_t n) { return u16(n) + u16(n >> 16); };
    const auto crc32 = [](const std::string& bytes) {
        std::uint32_t crc = ~0u;
        for (const unsigned char byte : bytes) {
            crc ^= byte;
            for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (crc & 1 ? 0xEDB88320u : 0);
        }
        return ~crc;
    };
    constexpr std::size_t kMadeOnUnix = 0x0314;

    std::string files, directory;
    for (const auto& [name, content, unixMode] : entries) {
        // Shared by the local and the central record. The content is stored uncompressed, so both
        // sizes are the same.
        const std::string header = u16(20) + u32(0) + u32(0) + u32(crc32(content)) + u32(content.size()) +
                                   u32(content.size()) + u16(name.size()) + u16(0);
        // The mode goes in the upper half of the external attributes. files.size() is this entry's
        // offset, so it must be read before the entry is appended to `files`.
        directory +=
            "PK\1\2" + u16(kMadeOnUnix) + header + u16(0) + u32(0) + u32(unixMode << 16) + u32(files.size()) + name;
        files += "PK\3\4" + header + name + content;
    }
    return files + directory + "PK\5\6" + u32(0) + u16(entries.size()) + u16(entries.size()) + u32(directory.size()) +
           u32(files.size()) + u16(0);
}

}  // namespace qm
