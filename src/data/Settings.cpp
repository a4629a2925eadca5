#include "data/Settings.h"

#include <fmt/format.h>

#include <variant>

namespace qm {
namespace {

struct Field {
    const char* name;
    std::variant<std::string Settings::*, bool Settings::*, int Settings::*> member;
};

constexpr int kMinFrameSide = 240;
constexpr int kMaxFrameSide = 8192;

#define QM_FIELD(name) \
    { #name, &Settings::name }
const Field kFields[] = {
    QM_FIELD(APPVersion),
    QM_FIELD(SKIP_SPLASH),
    QM_FIELD(OPEN_ENCODE_DECODE_ON_MOBILE),
    QM_FIELD(OPEN_DISPLAY_STATS),
    QM_FIELD(OPEN_SCREEN_LOG),
    QM_FIELD(OPEN_CHEAT_BUTTON),
    QM_FIELD(OPEN_GM_TOOL),
    QM_FIELD(DEF_VERSIONREGION),
    QM_FIELD(frameWidth),
    QM_FIELD(frameHeight),
    QM_FIELD(netUrl),
    QM_FIELD(logUrl),
    QM_FIELD(ADSUrl),
    QM_FIELD(CoinUrl),
    QM_FIELD(removedAdsSwitchUrl),
    QM_FIELD(themePackUrl),
    QM_FIELD(strAskUrl),
    QM_FIELD(strFacebookUrl),
    QM_FIELD(strAppEvaluateUrl),
    QM_FIELD(strShareFbIos),
    QM_FIELD(strShareFbAndroid),
    QM_FIELD(priPolicyUrl),
    QM_FIELD(servPolicyUrl),
    QM_FIELD(facebookPictureUrl),
    QM_FIELD(supportEmail),
    QM_FIELD(accountBaseUrl),
    QM_FIELD(releaseAccountBaseUrl),
    QM_FIELD(withdrawalUrl),
    QM_FIELD(withdrawalRecord),
    {"accountProductionBaseUrl", &Settings::releaseAccountBaseUrl},
};
#undef QM_FIELD

// Each answers what the value should have been, or null when it was taken.

const char* take(std::string& field, const Value& value) {
    field = value.asText(field);
    return value.isText() ? nullptr : "a text";
}

const char* take(bool& field, const Value& value) {
    field = value.asBool(field);
    return value.isBool() ? nullptr : "true or false";
}

const char* take(int& field, const Value& value) {
    if (value.asInt() < kMinFrameSide || value.asInt() > kMaxFrameSide) return "a number of pixels from 240 to 8192";
    field = value.asInt();
    return nullptr;
}

void fill(std::string& address, const std::string& fallback) {
    if (address.empty()) address = fallback;
}

}  // namespace

std::string Settings::apply(const Table& given) {
    for (const auto& entry : given) {
        const std::string name = entry.first.text();
        const auto field = std::ranges::find_if(kFields, [&](const Field& known) { return name == known.name; });
        if (field == std::end(kFields)) return fmt::format("there is no setting \"{}\"", name);
        const char* wanted = std::visit([&](auto member) { return take(this->*member, entry.second); }, field->member);
        if (wanted) return fmt::format("the setting \"{}\" must be {}", name, wanted);
    }
    return "";
}

void Settings::completeAddresses(const std::string& server, bool isIOS) {
    fill(netUrl, server + (isIOS ? "/tessel/ios/game/sync" : "/tessel/android/game/sync"));
    fill(logUrl, server + (isIOS ? "/tessel/ios/game/log" : "/tessel/android/game/log"));
    fill(ADSUrl, server + (isIOS ? "/ad/tesselIos" : "/ad/tesselAnd"));
    fill(CoinUrl, server + (isIOS ? "/gold/tesselIos" : "/gold/tesselAnd"));
    fill(removedAdsSwitchUrl, server + "/tessel/ios/game/env");
    fill(themePackUrl, server + "/tessel/android/theme/theme");
    fill(strAskUrl, server + "/tessel/share.html");
    fill(strFacebookUrl, server + "/tessel/fbshare/");
    fill(strAppEvaluateUrl, server + (isIOS ? "/ios/tessel/evaluate.html" : "/tessel/evaluate.html"));
    fill(strShareFbIos, server + "/link/ios");
    fill(strShareFbAndroid, server + "/link/android");
    fill(priPolicyUrl, server + "/privacy.html");
    fill(servPolicyUrl, server + "/terms.html");
    fill(facebookPictureUrl, server + "/users/");
    fill(accountBaseUrl, server);
    fill(releaseAccountBaseUrl, accountBaseUrl);
}

}  // namespace qm
