/*
 * Answers the game's platform calls on a desktop: actions are reported on a signal and may open a
 * sheet, whose outcome sets the state that later queries read. Answers fixed in advance take
 * precedence over that state. The Director's update signal drives the reload wait, the banner and
 * the sheets, so they advance with its frames.
 */
#include "host/DesktopHost.h"

#include <SDL.h>

#include <algorithm>

#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "engine/scene/Director.h"
#include "host/desktop/Secrets.h"

namespace qm {

namespace {

const char* countryOf(DeviceLanguage language) {
    if (language == DeviceLanguage::kFrench) return "FR";
    return language == DeviceLanguage::kGerman ? "DE" : "US";
}

// The id is what logs the device in, so it is random and kept as privately as the key.
std::string loadDeviceId(const std::string& path) {
    createSecretFile(path, makeRandomId());
    // Read back from the file instead of kept from the line above, so the id in use is the one on
    // disk.
    std::string id = getFile(path).value_or("");
    if (isRandomId(id)) return id;
    logWarning("The device's id in {} cannot be read; the game goes on without one", path);
    return {};
}

}  // namespace

bool isWebAddress(std::string_view address) {
    if (!address.starts_with("http://") && !address.starts_with("https://")) return false;
    const std::string_view rest = address.substr(address.find("//") + 2);
    // The unsigned type matters: as signed chars, bytes from 0x80 up would compare below a blank
    // and be refused.
    const auto isBlankOrControl = [](unsigned char c) { return c <= ' ' || c == 0x7F; };
    return !rest.empty() && rest.front() != '/' && std::ranges::none_of(rest, isBlankOrControl);
}

// pathOf reads _tOptions, which is therefore moved into place before the cipher and the id are
// built; the body uses the member too, as `options` is spent by then.
DesktopHost::DesktopHost(HostOptions options)
    : _tOptions(std::move(options)), _tCipher(pathOf("save.key")), _strDeviceId(loadDeviceId(pathOf("device.id"))) {
    for (const auto& [name, value] : _tOptions.answers) {
        if (const auto error = setAnswer(name.text(), value)) logWarning("{}", *error);
    }
    Director::getInstance().updated.connect(*this, [this](float dt) { update(dt); });
}

std::optional<std::string> DesktopHost::setAnswer(const std::string& name, const Value& value) {
    auto error = _tAnswers.set(name, value);
    // An accepted answer for "video" ends the reload wait at once; a refused one leaves it
    // running.
    if (!error && name == "video") _fVideoReloadLeft = 0;
    return error;
}

void DesktopHost::report(const std::string& call, std::initializer_list<Value> arguments) const {
    called.emit(call, Table::list(arguments));
}

std::string DesktopHost::pathOf(std::string_view name) const {
    const std::string& folder = _tOptions.dataFolder;
    // "saves" and "saves/" both give "saves/save.key"; an empty folder gives the bare name.
    return fmt::format("{}{}{}", folder, folder.empty() || folder.ends_with('/') ? "" : "/", name);
}

void DesktopHost::update(float dt) {
    _fVideoReloadLeft = std::max(0.f, _fVideoReloadLeft - dt);
    // Worked out anew each frame, so a changed "drawAds" answer shows or hides the banner without
    // another call.
    _tSheets.setBannerShown(_bBannerWanted && _tAnswers["drawAds"].asBool());
    _tSheets.update(dt);
}

void DesktopHost::openSheet(SheetKind kind, std::string detail, std::function<void(bool)> onSettled) {
    std::optional<bool> unseenOutcome;
    // The "sheets" answer wins over `driven`. An outcome is filled in only when sheets are off;
    // left empty, it lets the sheet wait for the player.
    if (!_tAnswers["sheets"].asBool(!_tOptions.driven)) unseenOutcome = _tAnswers.isAccepted(kind);
    _tSheets.open({kind, std::move(detail), std::move(onSettled), unseenOutcome});
}

void DesktopHost::showNotice(const std::string& call, SheetKind kind) {
    report(call);
    openSheet(kind);
}

kType::kNetWorkType DesktopHost::getNetWorkTypeContent() const {
    return _tAnswers["getNetWorkTypeContent"].asEnum(kType::kNetWorkType::wifi);
}

std::string DesktopHost::getDeviceID() const {
    if (_strDeviceId.empty()) return text("getDeviceID");
    return text("getDeviceID", toJson(Table{{"country", countryOf(_tOptions.language)}, {"device_id", _strDeviceId}}));
}

std::optional<std::string> DesktopHost::getInviteFriendsCode() const {
    // No answer gives nullopt, while an answer of empty text still counts as a code.
    const Value& code = _tAnswers["getInviteFriendsCode"];
    return code.isNil() ? std::nullopt : std::optional(code.asText());
}

std::string DesktopHost::createDownloadDir() {
    const std::string folder = pathOf("download/");
    if (!makePrivateFolder(folder)) logWarning("The download folder {} cannot be made", folder);
    return folder;
}

void DesktopHost::initEncodeDecodeOnMobile(bool enabled) {
    report("initEncodeDecodeOnMobile", {enabled});
    _bEncoding = enabled;
}

std::string DesktopHost::encode(std::string_view plain) const {
    // With encoding off both directions pass text through unchanged, so what was encoded must be
    // decoded under the same setting.
    return _bEncoding ? _tCipher.encode(plain) : std::string(plain);
}

std::optional<std::string> DesktopHost::decode(std::string_view encoded) const {
    return _bEncoding ? _tCipher.decode(encoded) : std::string(encoded);
}

void DesktopHost::openURL(const std::string& address) {
    // Quoted as JSON, so that control characters in a refused address are escaped in the log.
    if (!isWebAddress(address)) return logWarning("Not opened, since it is no web address: {}", toJson(address));
    report("openURL", {address});
    if (_tOptions.driven) return;
    if (SDL_OpenURL(address.c_str()) != 0) logWarning("The browser did not open: {}", SDL_GetError());
}

void DesktopHost::trackShowExitDialog() {
    report("trackShowExitDialog");
    openSheet(SheetKind::kExit, {}, [](bool leave) {
        if (leave) Director::getInstance().end();
    });
}

FacebookLoginResult DesktopHost::getFacebookLoginResult() const {
    return _tAnswers["getFacebookLoginResult"].asEnum(_kFacebookResult);
}

void DesktopHost::loginFacebook() {
    report("loginFacebook");
    // Set before the sheet opens, so that an outcome settled at once is not overwritten.
    _kFacebookResult = FacebookLoginResult::kPending;
    openSheet(SheetKind::kFacebook, {}, [this](bool accepted) {
        _kFacebookResult = accepted ? FacebookLoginResult::kSuccess : FacebookLoginResult::kFailure;
        // A refusal leaves the identity of an earlier login in place.
        if (!accepted) return;
        // Each install has a test account of its own, the same at every login.
        _strFacebookIdentity = toJson(Table{{"openid", deriveId(_strDeviceId, "facebook account")},
                                            {"token", deriveId(_strDeviceId, "facebook token")},
                                            {"token_for_business", deriveId(_strDeviceId, "facebook business")},
                                            {"pl_name", "Robin Quill"}});
    });
}

void DesktopHost::shareFacebook(const std::string& message, const std::string& link) {
    report("shareFacebook", {message, link});
    openSheet(SheetKind::kShare);
}

}  // namespace qm
