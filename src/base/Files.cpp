/*
 * Reads and replaces whole files and finds the resource folder, reporting filesystem errors
 * through return values instead of exceptions.
 */
#include "base/Files.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace qm {

namespace fs = std::filesystem;

bool fileExist(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

std::optional<std::string> getFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // A directory can open as a stream on Linux, so the path must also be a regular file.
    if (!file || !fileExist(path)) return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

bool writeFile(const std::string& path, std::string_view content) {
    const std::string draft = path + ".new";
    std::ofstream file(draft, std::ios::binary);
    file << content;
    // Closing flushes the buffer, so a full disk shows in the stream's state before the rename
    // replaces the old file.
    file.close();
    std::error_code error;
    if (file) fs::rename(draft, path, error);
    if (file && !error) return true;
    removeFile(draft);
    return false;
}

bool copyFile(const std::string& source, const std::string& target) {
    const auto content = getFile(source);
    return content && writeFile(target, *content);
}

bool removeFile(const std::string& path) {
    std::error_code error;
    return fs::remove(path, error);
}

std::string resourceFolder() {
    std::error_code error;
    // A program at /opt/game/bin/play gives /opt/game/res/; if the link cannot be read, the result
    // is the relative res/.
    return (fs::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "res/").string();
}

}  // namespace qm
