/*
 * Turns a resource's name into a full path, trying the shipped folders first and the added search
 * paths after them, so a shipped file wins over one of the same name elsewhere. Shipped lookups
 * are remembered, while search paths are checked on each call.
 */
#include "engine/io/FileUtils.h"

#include "base/Files.h"
#include "base/Lists.h"

namespace qm {
namespace {

// Tried in this order, and the first match wins. The empty one lets a name bring its own folder.
constexpr const char* kResourceFolders[] = {"",     "pic/",   "csb/",       "csb/bin/",  "csb/pic/", "fnt/",   "font/",
                                            "mp4/", "other/", "other/boy/", "particle/", "shader/",  "sound/", "pb/"};

}  // namespace

FileUtils::FileUtils(std::string resourceRoot, std::string writablePath)
    : _strResourceRoot(std::move(resourceRoot)), _strWritablePath(std::move(writablePath)) {}

void FileUtils::addSearchPath(std::string folder) {
    if (!folder.ends_with('/')) folder += '/';
    // The slash is added first, so "a" and "a/" count as one folder.
    if (!contains(_tSearchPaths, folder)) _tSearchPaths.push_back(std::move(folder));
}

std::string FileUtils::fullPathFor(std::string_view name) const {
    const std::string file(name);
    if (file.starts_with('/')) return fileExist(file) ? file : "";
    if (const std::string& shipped = findShipped(file); !shipped.empty()) return shipped;
    for (const std::string& folder : _tSearchPaths) {
        if (fileExist(folder + file)) return folder + file;
    }
    return "";
}

const std::string& FileUtils::findShipped(const std::string& file) const {
    // A miss is remembered too, as an empty path.
    const auto [entry, isNew] = _tShipped.try_emplace(file);
    if (!isNew) return entry->second;
    for (const char* folder : kResourceFolders) {
        // Nothing is put between root and folder, so the root must end in a slash.
        if (std::string path = _strResourceRoot + folder + file; fileExist(path))
            return entry->second = std::move(path);
    }
    return entry->second;
}

std::optional<std::string> FileUtils::read(std::string_view name) const { return getFile(fullPathFor(name)); }

}  // namespace qm
