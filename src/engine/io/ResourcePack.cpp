/*
 * Unpacks a zip in two passes. readFiles() first checks every entry and unpacks it into memory,
 * within the limits on count and total size; only when all have passed does unpackResources() make
 * folders and write. Each failure travels up as a text with the reason, and no value means
 * success.
 */
#include "engine/io/ResourcePack.h"

#include <fmt/format.h>
#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "base/Files.h"
#include "base/Lists.h"

namespace qm {
namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Failure = std::optional<std::string>;

// Compared with the extension as spelled, dot included. A file named just ".png" has no extension
// by the rules of std::filesystem and is refused.
constexpr std::string_view kResourceExtensions[] = {".png", ".jpg", ".plist", ".csb", ".mp3"};

struct PackFile {
    std::filesystem::path path;
    std::string content;
};

Archive openArchive(std::string_view bytes) {
    // The 0 leaves the bytes with the caller, uncopied, so they must outlive the archive.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, nullptr) : nullptr;
    // An opened archive owns its source; after a failure it is still ours to free.
    if (!archive) zip_source_free(source);
    return {archive, &zip_discard};
}

bool staysInside(const std::filesystem::path& path) {
    // Backslashes and colons are separators and drives elsewhere.
    const auto isOdd = [](unsigned char c) { return c < ' ' || c == '\\' || c == ':'; };
    // Any ".." is refused, even where the path would come back inside, as in "a/../b.png".
    return !path.empty() && path.is_relative() && !contains(path, "..") && std::ranges::none_of(path.native(), isOdd);
}

bool isFileOrFolder(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) return false;
    // The upper 16 bits hold the Unix mode, if the zip tool recorded one; type 0 means it did not,
    // and passes. A link with mode 0120777 keeps 0120000 here and is refused.
    const auto type = (attributes >> 16) & S_IFMT;
    return type == 0 || type == S_IFREG || type == S_IFDIR;
}

/// Nothing unless the entry is intact and exactly as long as it claims.
std::optional<std::string> readEntry(zip_t* archive, const zip_stat_t& entry) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, entry.index, 0),
                                                                  &zip_fclose);
    if (!file) return std::nullopt;
    std::string content(entry.size, '\0');
    if (zip_fread(file.get(), content.data(), entry.size) != static_cast<zip_int64_t>(entry.size)) return std::nullopt;
    // Reading on to the end is also what checks the checksum.
    char beyond = 0;
    if (zip_fread(file.get(), &beyond, 1) != 0) return std::nullopt;
    return content;
}

Failure readFiles(zip_t* archive, PackLimits limits, std::vector<PackFile>& files) {
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(archive, 0));
    if (count > limits.maxEntries) return "it has too many entries";
    std::size_t room = limits.maxBytes;
    for (zip_uint64_t index = 0; index < count; ++index) {
        zip_stat_t entry;
        if (zip_stat_index(archive, index, 0, &entry) != 0) return "it is damaged";
        const std::filesystem::path path(entry.name);
        if (!staysInside(path)) return "an entry leads out of the download folder";
        if (!isFileOrFolder(archive, index)) return fmt::format("{} is a link or a device", entry.name);
        // A path ending in "/" is a folder. It is not made for its own sake, only as the parent of
        // a file.
        if (!path.has_filename()) continue;
        if (!contains(kResourceExtensions, path.extension().native()))
            return fmt::format("{} is no resource", entry.name);
        // Tested before readEntry() allocates that size, and before the subtraction, which would
        // wrap around as room is unsigned. With 64 MiB allowed, a 60 MiB entry leaves 4 MiB for
        // the rest.
        if (entry.size > room) return "it is too large";
        room -= entry.size;
        std::optional<std::string> content = readEntry(archive, entry);
        if (!content) return fmt::format("{} is damaged", entry.name);
        files.push_back({path, std::move(*content)});
    }
    return std::nullopt;
}

}  // namespace

Failure unpackResources(std::string_view zip, const std::string& folder, PackLimits limits) {
    const Archive archive = openArchive(zip);
    if (!archive || zip.empty()) return "it is no zip file";
    std::vector<PackFile> files;
    if (Failure failure = readFiles(archive.get(), limits, files)) return failure;

    for (const PackFile& file : files) {
        // This relies on the path being relative, as staysInside() made sure: an absolute one
        // would replace the folder instead of extending it.
        const std::filesystem::path target = folder / file.path;
        std::error_code error;
        std::filesystem::create_directories(target.parent_path(), error);
        if (error || !writeFile(target, file.content)) return fmt::format("{} cannot be written", target.native());
    }
    return std::nullopt;
}

}  // namespace qm
