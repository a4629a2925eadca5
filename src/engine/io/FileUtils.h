#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Service.h"

namespace qm {

/// Finds resources by name along the search paths; the first folder that holds a file wins.
class FileUtils : public Service<FileUtils> {
public:
    /// Starts with the resource folders below `resourceRoot`. Both paths end in "/".
    FileUtils(std::string resourceRoot, std::string writablePath);

    void addSearchPath(std::string folder);

    /// Empty when no folder holds the file. An absolute path stands for itself.
    std::string fullPathFor(std::string_view name) const;
    bool isFileExist(std::string_view name) const { return !fullPathFor(name).empty(); }
    std::optional<std::string> read(std::string_view name) const;

    const std::string& getResourceRoot() const { return _strResourceRoot; }
    const std::string& getWritablePath() const { return _strWritablePath; }

private:
    const std::string& findShipped(const std::string& file) const;

    std::string _strResourceRoot;
    std::string _strWritablePath;
    /// Those beyond the resource folders.
    std::vector<std::string> _tSearchPaths;
    /// The answers of findShipped: unlike downloads, resources neither come nor go.
    mutable std::map<std::string, std::string> _tShipped;
};

}  // namespace qm
