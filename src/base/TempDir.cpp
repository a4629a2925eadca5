/*
 * Makes a uniquely named folder on construction and removes it, contents included, on destruction.
 */
#include "base/TempDir.h"

#include <cstdlib>
#include <filesystem>

#include "base/Log.h"

namespace qm {

TempDir::TempDir() : _strPath(std::filesystem::temp_directory_path() / "quillmere-XXXXXX") {
    if (!mkdtemp(_strPath.data())) reportFault("cannot make the folder {}", _strPath);
    // Comes after mkdtemp, which needs the X's at the very end.
    _strPath += '/';
}

TempDir::~TempDir() {
    std::error_code error;
    std::filesystem::remove_all(_strPath, error);
}

}  // namespace qm
