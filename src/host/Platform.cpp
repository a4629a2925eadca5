/*
 * Turns names into platforms and languages, reads the user's language from the environment, and
 * passes the other questions to the running host.
 */
#include "host/Platform.h"

#include <cstdlib>

#include "host/HelpFunc.h"

namespace qm {

std::optional<Platform> parsePlatform(std::string_view name) {
    if (name == "android") return Platform::kAndroid;
    if (name == "iphone") return Platform::kIPhone;
    if (name == "ipad") return Platform::kIPad;
    if (name == "desktop") return Platform::kDesktop;
    // There is no name for kMac, so "mac" gives nothing.
    return std::nullopt;
}

std::optional<DeviceLanguage> parseDeviceLanguage(std::string_view name) {
    if (name == "en") return DeviceLanguage::kEnglish;
    if (name == "fr") return DeviceLanguage::kFrench;
    if (name == "de") return DeviceLanguage::kGerman;
    return std::nullopt;
}

DeviceLanguage getLocaleLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable set to an empty text counts as unset.
        if (!value || !*value) continue;
        const std::string_view locale = value;
        // "de_AT.UTF-8" is cut to "de". The first variable with a text decides: "pt_BR" gives
        // English without a look at the next one.
        return parseDeviceLanguage(locale.substr(0, locale.find_first_of("_.@"))).value_or(DeviceLanguage::kEnglish);
    }
    return DeviceLanguage::kEnglish;
}

Platform getTargetPlatform() { return cst::HelpFunc::getInstance().getTargetPlatform(); }

bool hasNotch() { return isIOSMobilePlatform() && cst::HelpFunc::getInstance().checkIsIphoneX() == 1; }

}  // namespace qm
