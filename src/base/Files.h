#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qm {

bool fileExist(const std::string& path);
std::optional<std::string> getFile(const std::string& path);
/// Replaces the file whole or not at all. The folder must exist.
bool writeFile(const std::string& path, std::string_view content);
bool copyFile(const std::string& source, const std::string& target);
bool removeFile(const std::string& path);

/// The built resources, which lie beside the folder of the running program. Ends in "/".
std::string resourceFolder();

}  // namespace qm
