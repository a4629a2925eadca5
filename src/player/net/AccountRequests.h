#pragma once

#include <string>
#include <string_view>

#include "engine/io/HttpMessage.h"

// How a request to the account backend is put together.

namespace qm {

inline constexpr char kStorePackageName[] = "com.quill.word.puzzle.games.vorns.fun";

// The "platform" of a login body.
inline constexpr int kDeviceLogin = 0;
inline constexpr int kFacebookLogin = 1;

/// What this platform's store calls the game.
std::string packageName();

/// Without a body or the session cookie.
HttpRequest anonymousRequest(std::string method, std::string_view path, std::string package);
/// With the session cookie that is saved now.
HttpRequest accountRequest(std::string method, std::string_view path, std::string body = {});
/// Makes `cookie` the session cookie that an account request carries, whatever other headers it has.
void setCookie(HttpRequest& request, std::string cookie);

/// The name=value pairs of a Set-Cookie header, as a session cookie is kept; empty when it has none.
std::string cookieOf(std::string_view header);

/// The saved login body. Where there is none, or it is damaged, one is made and saved for the device.
std::string loginBody();

}  // namespace qm
