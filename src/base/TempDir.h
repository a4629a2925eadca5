#pragma once

#include <string>

namespace qm {

/// A fresh folder that goes, with all in it, when this does.
class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    /// Ends in "/".
    const std::string& path() const { return _strPath; }

private:
    std::string _strPath;
};

}  // namespace qm
