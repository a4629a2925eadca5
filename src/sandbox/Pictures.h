#pragma once

#include "sandbox/Call.h"

namespace qm::sandbox {

/// Whether a GET of this path asks for a profile picture: anything, an id, then "/picture".
bool isPicturePath(std::string_view path);
/// A PNG of a head and shoulders, in colours that follow from the path.
std::string drawPicture(std::string_view path);

/// What to store for the picture address of a login: of the sandbox's own only the path, since its port changes.
std::string pictureToKeep(const std::string& address, const std::string& baseUrl);
/// The address of a stored picture. An account without one gets a drawn one.
std::string pictureUrl(const Value& userId, const std::string& kept, const std::string& baseUrl);

}  // namespace qm::sandbox
