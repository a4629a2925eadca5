#pragma once

#include <optional>
#include <string_view>

namespace qm {

/// What the game takes itself to be running on. It is chosen at start, so every branch runs on any machine.
enum class Platform { kAndroid, kIPhone, kIPad, kDesktop, kMac };

/// The values are the language numbers that the save keeps.
enum class DeviceLanguage { kEnglish = 0, kFrench = 2, kGerman = 4 };

/// "android", "iphone", "ipad" or "desktop".
std::optional<Platform> parsePlatform(std::string_view name);
/// "en", "fr" or "de".
std::optional<DeviceLanguage> parseDeviceLanguage(std::string_view name);
/// The language of the user's locale; English for one that the game does not speak.
DeviceLanguage getLocaleLanguage();

// These ask the running host.

Platform getTargetPlatform();
inline bool isAndroidMobilePlatform() { return getTargetPlatform() == Platform::kAndroid; }
inline bool isIosIpadPlatform() { return getTargetPlatform() == Platform::kIPad; }
inline bool isIOSMobilePlatform() { return getTargetPlatform() == Platform::kIPhone || isIosIpadPlatform(); }
inline bool isMobilePlatform() { return isAndroidMobilePlatform() || isIOSMobilePlatform(); }
inline bool isWinPlatform() { return getTargetPlatform() == Platform::kDesktop; }
inline bool isMacPlatform() { return getTargetPlatform() == Platform::kMac; }
/// On iOS with a notch, where whatever hangs from the top edge moves down.
bool hasNotch();

}  // namespace qm
