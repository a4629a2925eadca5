/*
 * Stores flags for advertising and one-time offers. Some have a field that mirrors the save,
 * others are written and read only through their methods. loadOffers fills the fields and also
 * decides whether banner ads are suppressed for today, based on the time since the previous load.
 */
#include "player/save/OfferSave.h"

#include "base/Clock.h"
#include "base/Dates.h"
#include "data/Settings.h"
#include "player/save/SavedValues.h"

namespace qm {
namespace {

/// A player who comes back after this long sees no ads that day.
constexpr EpochSeconds kLongAbsence = 3 * kSecondsPerDay;

}  // namespace

void OfferSave::saveBannerAdStateHide() { saveField(_strShowBannerAdState, "showBannerAdState", false); }

void OfferSave::saveBannerAdRealState(ShowHide state) {
    // Unlike its neighbours this key begins with an underscore, and loadOffers reads it in the
    // same spelling.
    saveField(_strShowBannerAdRealState, "_strShowBannerAdRealState", state);
}

void OfferSave::saveRemoveAdsOpen() { saveField(_strRemoveAdsTipOpen, "removeAdsTipOpen", true); }

void OfferSave::saveSalesPackageActivedStateYes() {
    saveField(_strSalesPackageActivedState, "salesPackageActivedState", true);
}

void OfferSave::saveSalesPackageActivedStateNo() {
    saveField(_strSalesPackageActivedState, "salesPackageActivedState", false);
}

void OfferSave::saveSalesPackageActivedTime(std::optional<EpochSeconds> value) {
    // An explicit 0 is stored as 0; only a missing value is replaced by the clock.
    saveField(_fSalesPackageActivedTime, "salesPackageActivedTime", value.value_or(Clock::getInstance().now()));
}

void OfferSave::saveChristmasPackagePurchasedState(YesNo state) {
    setStr("christmasPackagePurchasedState", state.text());
}

YesNo OfferSave::getChristmasPackagePurchasedState() const {
    return getSavedFlag<YesNo>("christmasPackagePurchasedState");
}

// Leaves _getMotherDayRewards as it was loaded; getMotherDayRewards sees the change at once.
void OfferSave::saveMotherDayRewards() { setStr("motherdayRewards", "true"); }

TrueFalse OfferSave::getMotherDayRewards() const { return getSavedFlag<TrueFalse>("motherdayRewards"); }

void OfferSave::saveRatedAppFlag() { setStr("ratedAppFlag", "yes"); }

YesNo OfferSave::getRatedAppFlag() const { return getSavedFlag<YesNo>("ratedAppFlag"); }

// Does not touch _lastAppVersion, which keeps the version found at the load, so the two can still
// be compared after this call.
void OfferSave::saveAppVersion() { setStr("appVersion", settings().APPVersion); }

void OfferSave::loadOffers(EpochSeconds previousLoad) {
    _strSalesPackageActivedState = getSavedFlag<YesNo>("salesPackageActivedState");
    _fSalesPackageActivedTime = getSavedTime("salesPackageActivedTime");
    _strRemoveAdsTipOpen = getSavedFlag<OpenClose>("removeAdsTipOpen");
    _strShowBannerAdRealState = getSavedFlag<ShowHide>("_strShowBannerAdRealState");
    _lastAppVersion = getStr("appVersion", "1.00.00");
    _getMotherDayRewards = getMotherDayRewards();

    const DateNumber today = localNow().dateNumber();
    // Has to come before the next line, which reads the date back. After four days away, today is
    // stored and ads are off; another load on the same day finds the date and keeps them off.
    if (Clock::getInstance().now() - previousLoad >= kLongAbsence) setStr("AdsBonusDate", today);
    // Only the field is turned off. The saved wish is unchanged, so a load on the next day shows
    // ads again if they were wanted.
    _strShowBannerAdState = getSavedFlag<ShowHide>("showBannerAdState", true) && getSavedCount("AdsBonusDate") != today;
}

}  // namespace qm
