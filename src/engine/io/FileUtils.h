#pragma once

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
    std::string _strResourceRoot;
    std::string _strWritablePath;
    std::vector<std::string> _tSearchPaths;
};

}  // namespace qm
