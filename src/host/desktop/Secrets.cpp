/*
 * Makes ids and writes the files that keep secrets. An id is 16 bytes as 32 lower-case hexadecimal
 * digits, either random or hashed from a secret, and isRandomId() accepts both. createSecretFile()
 * fills a draft beside the target and gives it the final name only once it is on the disk.
 */
#include "host/desktop/Secrets.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <filesystem>

namespace qm {

namespace fs = std::filesystem;

namespace {

using IdBytes = std::array<unsigned char, 16>;

std::string toHex(const IdBytes& bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }

}  // namespace

bool makePrivateFolder(const std::string& folder) {
    std::error_code error;
    if (fs::is_directory(folder, error)) return true;
    fs::create_directories(folder, error);
    // Only a folder made here is narrowed; an existing one keeps its permissions.
    if (!error) fs::permissions(folder, fs::perms::owner_all, error);
    return !error;
}

bool createSecretFile(const std::string& path, std::string_view content) {
    // Merely a shortcut: the placing step below refuses an existing file by itself.
    if (access(path.c_str(), F_OK) == 0) return false;
    makePrivateFolder(fs::path(path).parent_path().string());

    // The draft shares the target's folder because neither a rename nor a link can cross file
    // systems. mkstemp() fills in the X's and opens the file for its owner only.
    std::string draft = path + ".XXXXXX";
    const int file = mkstemp(draft.data());
    if (file < 0) return false;
    // A short write counts as a failure.
    const bool written = write(file, content.data(), content.size()) == std::ssize(content) && fsync(file) == 0;
    close(file);
    // Refusing to replace keeps two games that start together from each believing in a key of its own.
    const bool placed = written && (renameat2(AT_FDCWD, draft.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0 ||
                                    link(draft.c_str(), path.c_str()) == 0);
    // Removes a failed draft, or the second name that link() leaves. After a rename there is
    // nothing left to remove.
    unlink(draft.c_str());
    return placed;
}

std::string makeRandomId() {
    IdBytes bytes;
    randombytes_buf(bytes.data(), bytes.size());
    return toHex(bytes);
}

bool isRandomId(std::string_view text) {
    return text.size() == 2 * sizeof(IdBytes) && text.find_first_not_of("0123456789abcdef") == text.npos;
}

std::string deriveId(std::string_view secret, std::string_view purpose) {
    if (secret.empty()) return makeRandomId();
    const std::string input = fmt::format("{}\n{}", purpose, secret);
    IdBytes bytes;
    crypto_generichash(bytes.data(), bytes.size(), reinterpret_cast<const unsigned char*>(input.data()), input.size(),
                       nullptr, 0);
    return toHex(bytes);
}

}  // namespace qm
