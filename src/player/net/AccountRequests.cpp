#include "player/net/AccountRequests.h"

#include <fmt/format.h>

#include <algorithm>
#include <random>

#include "base/Json.h"
#include "base/Strings.h"
#include "data/Settings.h"
#include "host/HelpFunc.h"
#include "host/Platform.h"
#include "player/net/ContentType.h"
#include "player/save/SaveManager.h"

namespace qm {
namespace {

constexpr char kAppStoreId[] = "id9083614275";
constexpr char kFallbackCountry[] = "CN";
constexpr std::size_t kLongestLoginText = 1024;

/// The id is the account's only credential, so it comes from the system and not from the game's seeded generator.
std::string randomDeviceId() {
    std::random_device source;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", source(), source(), source(), source());
}

Table makeLoginBody() {
    const Value device = parseJson(host().getDeviceID()).value_or(Value());
    const bool isKnown = !device["device_id"].toText().empty();
    const std::string id = isKnown ? device["device_id"].toText() : randomDeviceId();
    return {{"country", device["country"].asText(kFallbackCountry)},
            {"adid", id},
            {"device_id", id},
            {"openid", id},
            {"platform", kDeviceLogin}};
}

/// The backend refuses anything else, and without a login the game never leaves its loading screen.
bool isLoginBody(const Value& body) {
    for (const char* key : {"openid", "device_id", "country", "pl_name", "pl_avatar_url"}) {
        const Value& field = body[key];
        if (!field.isNil() && (!field.isText() || field.asText().size() > kLongestLoginText)) return false;
    }
    return !body["openid"].asText().empty() && (body["platform"] == kDeviceLogin || body["platform"] == kFacebookLogin);
}

/// The backend reads an Android client's cookie from the header that is normally the reply's.
const char* cookieHeader() { return isAndroidMobilePlatform() ? "Set-Cookie" : "cookie"; }

}  // namespace

std::string packageName() { return isIOSMobilePlatform() ? kAppStoreId : kStorePackageName; }

HttpRequest anonymousRequest(std::string method, std::string_view path, std::string package) {
    return {std::move(method),
            fmt::format("{}{}", settings().accountBaseUrl, path),
            {contentTypeHeader(), {"Pkg-Name", std::move(package)}}};
}

HttpRequest accountRequest(std::string method, std::string_view path, std::string body) {
    HttpRequest request = anonymousRequest(std::move(method), path, packageName());
    setCookie(request, SaveManager::getInstance().getUserCookie());
    request.body = std::move(body);
    return request;
}

void setCookie(HttpRequest& request, std::string cookie) {
    const auto found = std::ranges::find(request.headers, std::string_view(cookieHeader()), &HttpHeader::name);
    if (found == request.headers.end()) {
        request.headers.push_back({cookieHeader(), std::move(cookie)});
    } else {
        found->value = std::move(cookie);
    }
}

std::string cookieOf(std::string_view header) {
    std::string cookie;
    for (const std::string& piece : split(header, "Path=/,")) cookie += piece.substr(0, piece.find(';')) + ";";
    return cookie.find_first_not_of(';') == std::string::npos ? "" : cookie;
}

std::string loginBody() {
    auto& save = SaveManager::getInstance();
    std::string body = save.getUserLoginInfo();
    if (!isLoginBody(parseJson(body).value_or(Value()))) {
        body = toJson(makeLoginBody());
        save.saveUserLoginInfo(body);
    }
    return body;
}

}  // namespace qm
