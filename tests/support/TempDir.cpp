/*
 * Makes a uniquely named folder under the system's temporary directory, and removes it with its
 * contents on destruction.
 */
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace qm {

TempDir::TempDir() : _strPath(std::filesystem::temp_directory_path() / "quillmere-XXXXXX") {
    EXPECT_NE(mkdtemp(_strPath.data()), nullptr) << "cannot make " << _strPath;
    // Added last, because mkdtemp needs the name to end in the six X's that it replaces.
    _strPath += '/';
}

TempDir::~TempDir() {
    std::error_code error;
    std::filesystem::remove_all(_strPath, error);
}

}  // namespace qm
