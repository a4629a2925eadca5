// What the desktop host sells and gives away: purchases, the offer wall and the lucky card.

#include "base/Json.h"
#include "base/Log.h"
#include "host/DesktopHost.h"

namespace qm {

namespace {

constexpr int kOfferWallCoins = 50;
constexpr int kLuckyCardCoins = 50;

// A product's identifier ends in its price: "...bigbundle_5.99".
std::string listPriceOf(const std::string& product) {
    const auto separator = product.rfind('_');
    return separator == std::string::npos ? "" : "$" + product.substr(separator + 1);
}

}  // namespace

std::string DesktopHost::getPrice(const std::string& product) const {
    const Value& prices = _tAnswers["getPrice"];
    return prices.isTable() ? prices[product].asText() : prices.asText();
}

void DesktopHost::purchase(const std::string& product) {
    report("purchase", {product});
    // There is one state and one product, so a purchase must be credited before the next may start.
    if (_kPurchaseState == ShopType::TYPE_BUY_SUC) return;
    const std::string price = getPrice(product);
    openSheet(SheetKind::kPurchase, price.empty() ? listPriceOf(product) : price, [this, product](bool paid) {
        _kPurchaseState = paid ? ShopType::TYPE_BUY_SUC : ShopType::TYPE_BUY_FAILURE;
        if (paid) _strPaidProduct = product;
    });
}

void DesktopHost::pay(const std::string& product, std::function<void(bool)> onSettled) {
    report("pay", {product});
    if (_tSheets.isOpen(SheetKind::kPurchase)) return onSettled(false);
    openSheet(SheetKind::kPurchase, getPrice(product), std::move(onSettled));
}

void DesktopHost::setPurchaseState(ShopType state) {
    report("setPurchaseState", {state});
    if (_kPurchaseState == ShopType::TYPE_BUY_SUC && state == ShopType::TYPE_IN_BUYING) return;
    _kPurchaseState = state;
    // A fixed success would otherwise be credited in every frame.
    if (state == ShopType::TYPE_DONE) _tAnswers.set("getPurchaseState", {});
}

// Ready only with coins to hand out: the home screen counts every other ready frame as a failed offer.
bool DesktopHost::integralwallDidLoad() const {
    return _tAnswers["integralwallDidLoad"].asBool(number("getIntegralwallAddCoins", _nOfferWallCoins) > 0);
}

void DesktopHost::showIntegralwall(const std::string& userId) {
    report("showIntegralwall", {userId});
    if (_tNextOffer.secondsLeft() > 0) return openSheet(SheetKind::kOfferWallLater);
    openSheet(SheetKind::kOfferWall, fmt::format("+{}", kOfferWallCoins), [this](bool completed) {
        if (!completed) return;
        _nOfferWallCoins += kOfferWallCoins;
        _tNextOffer.restart();
    });
}

int DesktopHost::getIntegralwallAddCoins() {
    const int coins = number("getIntegralwallAddCoins", std::exchange(_nOfferWallCoins, 0));
    _tAnswers.set("getIntegralwallAddCoins", {});
    return coins;
}

void DesktopHost::showLuackCard() {
    report("showLuackCard");
    if (_funcMoneyPass) _funcMoneyPass();
    if (const int seconds = _tNextLuckyCard.secondsLeft(); seconds > 0) {
        if (_funcBoxTime) _funcBoxTime(seconds);
        return openSheet(SheetKind::kLuckyCardLater);
    }
    openSheet(SheetKind::kLuckyCard, fmt::format("+{}", kLuckyCardCoins),
              [this](bool taken) { settleLuckyCard(taken); });
}

// A declined card starts the countdown too, or it would come back after every level.
void DesktopHost::settleLuckyCard(bool taken) {
    _tNextLuckyCard.restart();
    if (_funcBoxTime) _funcBoxTime(kGiftInterval);
    if (!taken || !_funcBoxReward) return;
    const Table prize{{"coin", kLuckyCardCoins}, {"money", 0},     {"energy", 0}, {"bomb", 0},
                      {"directionalCues", 0},    {"commonCues", 0}};
    _funcBoxReward(text("luckyCardPrize", toJson(prize)));
}

void DesktopHost::setBoxTimeFun(std::function<void(int)> callback) {
    report("setBoxTimeFun");
    _funcBoxTime = std::move(callback);
    if (_funcBoxTime) _funcBoxTime(_tNextLuckyCard.secondsLeft());
}

void DesktopHost::setBoxRewardFun(std::function<void(const std::string&)> callback) {
    report("setBoxRewardFun");
    _funcBoxReward = std::move(callback);
}

void DesktopHost::setClientMoneyPassFun(std::function<void()> callback) {
    report("setClientMoneyPassFun");
    _funcMoneyPass = std::move(callback);
}

}  // namespace qm
