#pragma once

#include <functional>
#include <string>

// The player's Facebook identity, which the saved login body carries to the account backend.

namespace qm {

/// The id of whoever the host has logged in, without the token that comes with it; empty when it cannot be read.
/// A host may answer with the whole identity or with the bare id.
std::string getFacebookOpenID();

bool isLoggedInWithFacebook();
/// Switches to the account backend's account of whoever the host has logged in, whole or not at all (switchAccount).
/// False, with nothing done, when the identity or the saved login body cannot be read.
bool loginAccountWithFacebook(std::function<void()> onLoggedIn);
/// Forgets the session, the login body and the picture; the next login is the device's.
void logoutAccount();

bool hasAvatarAddress();
/// Where the player's picture is kept once it has been downloaded.
std::string avatarPath();
/// kDownloadImageFinish follows a success.
void downloadAvatar();

}  // namespace qm
