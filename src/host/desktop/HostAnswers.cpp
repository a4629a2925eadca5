/*
 * Checks and keeps the fixed answers that take the place of what the desktop host would otherwise
 * say. A name is looked up in lists, each tied to one reader, and that reader brings the value
 * into its stored form or rejects it as nil. DesktopHost then reads answers by name and supplies
 * its own defaults, while isAccepted derives the outcome of a sheet from some of them.
 */
#include "host/desktop/HostAnswers.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "base/Json.h"

namespace qm {

namespace {

// Each reader gives the answer in the form that its calls return, or nil for one of the wrong type.

Value readFlag(const Value& value) { return value.isBool() ? value : Value(); }
Value readNumber(const Value& value) { return value.isNumber() ? value : Value(); }
// A number is taken too, and stored as its text.
Value readText(const Value& value) { return value.isText() || value.isNumber() ? value.toText() : Value(); }
// A table becomes JSON text here, because the calls that read it return text. A text is kept as it
// is, without a check that it holds JSON.
Value readJson(const Value& value) { return value.isTable() ? toJson(value) : readText(value); }
// A text is parsed first, so "2.5" becomes the number 2.5; one that does not parse turns into nil
// and is refused.
Value readAmount(const Value& value) {
    return readNumber(value.isText() ? parseJson(value.asText()).value_or(Value()) : value);
}
Value readPrices(const Value& value) { return value.isTable() || value.isText() ? value : Value(); }
Value readOutcome(const Value& value) { return value == "success" || value == "failure" ? value : Value(); }
Value readVideo(const Value& value) {
    return value == "reward" || value == "closed" || value == "none" ? value : Value();
}

// A name that none of these lists holds is refused by set(), so a new answer must be entered in
// the list whose reader fits its type.
constexpr std::string_view kFlags[] = {"drawAds",         "getNotificationOpen", "integralwallDidLoad",
                                       "is64BitCodeTree", "isShowingRewardAd",   "rewardVideoDidLoad",
                                       "sheets"};
constexpr std::string_view kNumbers[] = {
    "checkIsIphoneX",      "getBannerLevel",        "getFacebookLoginResult", "getIntegralwallAddCoins",
    "getInterVideoResult", "getIsInshop",           "getLittleCash",          "getLittleCashLevel",
    "getLoadingResultOK",  "getNetWorkTypeContent", "getPurchaseState",       "getQuestionBank",
    "getQuestionThreeOne", "getRewardCoin",         "getRewardVideoLoadOK",   "getRewardVideoResult",
    "getScoredStatus",     "getTreasureCount",      "getTreasureTime",        "getbox_limit",
    "getbox_show_android", "getbox_show_ios"};
constexpr std::string_view kTexts[] = {"getAppVersion", "getAppsflyerAdset", "getInviteFriendsCode",
                                       "getNotificationId", "getPurchaseSKU"};
constexpr std::string_view kJsonTexts[] = {
    "getAdConfig",  "getDeviceID",   "getFacebookID",   "getLevelCoinReward", "getLevelNum",      "getLevelShowIos",
    "getLevelType", "getMoneyLimit", "getRewardConfig", "getTaskConfig",      "getTreasureBonus", "luckyCardPrize"};
constexpr std::string_view kAmounts[] = {"getRewardMoney"};
constexpr std::string_view kPrices[] = {"getPrice"};
constexpr std::string_view kOutcomes[] = {"exit", "facebook", "luckyCard", "offerWall", "share", "store"};
constexpr std::string_view kVideos[] = {"video"};

struct AnswerType {
    std::span<const std::string_view> names;
    Value (*read)(const Value&);
    std::string_view description;
};

constexpr AnswerType kAnswerTypes[] = {
    {kFlags, readFlag, "true or false"},
    {kNumbers, readNumber, "a number"},
    {kTexts, readText, "a text"},
    {kJsonTexts, readJson, "JSON, or a text that holds it"},
    {kAmounts, readAmount, "a number"},
    {kPrices, readPrices, "a text, or texts by product"},
    {kOutcomes, readOutcome, R"("success" or "failure")"},
    {kVideos, readVideo, R"("reward", "closed" or "none")"},
};

// The first list that holds the name decides its type, so a name belongs in one list only.
const AnswerType* findType(std::string_view name) {
    for (const AnswerType& type : kAnswerTypes) {
        if (std::ranges::count(type.names, name) > 0) return &type;
    }
    return nullptr;
}

}  // namespace

// Runs the answers through set() on a throwaway object, so the same rules apply while the answers
// in use stay as they are. The first error ends the check.
std::optional<std::string> HostAnswers::findError(const Table& answers) {
    HostAnswers trial;
    for (const auto& [name, value] : answers) {
        if (auto error = trial.set(name.text(), value)) return error;
    }
    return std::nullopt;
}

std::optional<std::string> HostAnswers::set(const std::string& name, const Value& value) {
    const AnswerType* type = findType(name);
    if (!type) return fmt::format("the host has no answer called \"{}\"", name);
    const Value answer = type->read(value);
    // A nil that was passed in is no error: it clears the answer. Only a value that the reader
    // turned into nil is refused, as when "drawAds" is given a text.
    if (answer.isNil() && !value.isNil()) return fmt::format("the host's \"{}\" must be {}", name, type->description);
    // A cleared name keeps a nil entry, which operator[] gives back just like a name that was
    // never set.
    _tFixed[name] = answer;
    return std::nullopt;
}

const Value& HostAnswers::operator[](std::string_view name) const {
    const auto found = _tFixed.find(name);
    return found == _tFixed.end() ? _tNil : found->second;
}

// What the player asked for succeeds unless told otherwise; what would change a balance unasked, or quit, does not.
bool HostAnswers::isAccepted(SheetKind kind) const {
    const auto& answers = *this;
    switch (kind) {
        // Unset is nil, which differs from "closed", so the video counts as watched. The kinds
        // compared with == need an explicit "success" instead.
        case SheetKind::kVideo: return answers["video"] != "closed";
        case SheetKind::kPurchase: return answers["store"] != "failure";
        case SheetKind::kFacebook: return answers["facebook"] != "failure";
        case SheetKind::kShare: return answers["share"] != "failure";
        case SheetKind::kLuckyCard: return answers["luckyCard"] == "success";
        case SheetKind::kOfferWall: return answers["offerWall"] == "success";
        case SheetKind::kExit: return answers["exit"] == "success";
        // Kinds without an answer of their own, such as kInterstitial, count as not accepted.
        default: return false;
    }
}

}  // namespace qm
