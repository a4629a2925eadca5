#pragma once

#include <string>
#include <string_view>

namespace qm {

/// Makes the folder, open to its owner only, unless it exists. Answers whether it exists now.
bool makePrivateFolder(const std::string& folder);

/// Writes an owner-only file, whole and on the disk or not at all, and never over an existing one. Makes its folder.
bool createSecretFile(const std::string& path, std::string_view content);

/// 128 unguessable bits as hexadecimal digits.
std::string makeRandomId();
bool isRandomId(std::string_view text);
/// An id of the same form that is fixed by `secret` and `purpose`, and gives neither away. Random without a secret.
std::string deriveId(std::string_view secret, std::string_view purpose);

}  // namespace qm
