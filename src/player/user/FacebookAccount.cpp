/*
 * Takes the player's Facebook identity from the host and puts it into the saved login body. That
 * body then answers whether this login is in use and where the picture is, without asking the host
 * again. Logging in hands a changed copy to switchAccount and saves nothing itself, while logging
 * out clears the session, the body and the picture file.
 */
#include "player/user/FacebookAccount.h"

#include <algorithm>
#include <cctype>

#include "base/Files.h"
#include "base/Json.h"
#include "data/Settings.h"
#include "host/HelpFunc.h"
#include "player/net/AccountClient.h"
#include "player/net/AccountRequests.h"
#include "player/save/SaveManager.h"
#include "player/user/Login.h"

namespace qm {
namespace {

constexpr char kAvatarName[] = "personal_header";

Value savedLoginBody() { return parseJson(SaveManager::getInstance().getUserLoginInfo()).value_or(Value()); }

Value facebookIdentity() { return parseJson(host().getFacebookID()).value_or(Value()); }

std::string pictureAddressOf(const std::string& openid) {
    return settings().facebookPictureUrl + openid + "/picture?type=large";
}

}  // namespace

std::string getFacebookOpenID() {
    const std::string answer = host().getFacebookID();
    // Takes an unsigned char because isalnum is undefined for negative values, which a plain char
    // may hold.
    const auto fitsAnId = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; };
    // A bare id such as "12345" passes and is returned as it is. The braces and quotes of a JSON
    // identity fail the test, so that answer is parsed for its openid.
    return std::ranges::all_of(answer, fitsAnId) ? answer : facebookIdentity()["openid"].toText();
}

bool isLoggedInWithFacebook() { return savedLoginBody()["platform"] == kFacebookLogin; }

bool loginAccountWithFacebook(std::function<void()> onLoggedIn) {
    const Value identity = facebookIdentity();
    const Value saved = savedLoginBody();
    const std::string openid = identity["openid"].toText();
    if (openid.empty() || !saved.isTable()) return false;

    // Works on a copy, so a switch that fails leaves the saved body as it was. The fields not set
    // below are carried over.
    Table body = saved.asTable();
    body.set("openid", openid).set("pl_avatar_url", pictureAddressOf(openid)).set("platform", kFacebookLogin);
    // Set without asking whether the identity has them, so that an earlier identity's token is not
    // kept beside the new openid.
    for (const char* key : {"token", "pl_name", "token_for_business"}) body.set(key, identity[key]);

    switchAccount(toJson(body), [onLoggedIn](bool succeeded) {
        if (succeeded) onLoggedIn();
    });
    // True means only that the switch has begun. If it fails later, onLoggedIn is not called.
    return true;
}

void logoutAccount() {
    SaveManager::getInstance().saveUserCookie("");
    SaveManager::getInstance().saveUserLoginInfo("");
    removeFile(avatarPath());
}

bool hasAvatarAddress() { return savedLoginBody()["pl_avatar_url"].isText(); }

std::string avatarPath() { return downloadedImagePath(kAvatarName); }

void downloadAvatar() {
    const Value body = savedLoginBody();
    // The sandbox listens on another port in each run, so the address that was saved for it is out of date.
    const bool stale = settings().backendIsSandbox && body["openid"].isText();
    AccountClient::getInstance().GameDownloadImage(
        kAvatarName, stale ? pictureAddressOf(body["openid"].asText()) : body["pl_avatar_url"].asText());
}

}  // namespace qm
