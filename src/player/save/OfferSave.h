#pragma once

#include <optional>
#include <string>

#include "player/save/SavedTypes.h"

namespace qm {

/// Advertising wishes, and the offers and prompts that come once.
class OfferSave {
public:
    ShowHide _strShowBannerAdState = true;  ///< Ads are wanted. Off, in memory, on the day of a return from an absence.
    ShowHide _strShowBannerAdRealState;
    OpenClose _strRemoveAdsTipOpen;
    YesNo _strSalesPackageActivedState;
    EpochSeconds _fSalesPackageActivedTime = 0;
    TrueFalse _getMotherDayRewards;  ///< As it was at the load.
    std::string _lastAppVersion;     ///< As it was at the load.

    void saveBannerAdStateHide();
    void saveBannerAdRealState(ShowHide state);
    void saveRemoveAdsOpen();

    void saveSalesPackageActivedStateYes();
    void saveSalesPackageActivedStateNo();
    /// The present moment unless one is given.
    void saveSalesPackageActivedTime(std::optional<EpochSeconds> value = std::nullopt);

    void saveChristmasPackagePurchasedState(YesNo state);
    YesNo getChristmasPackagePurchasedState() const;
    void saveMotherDayRewards();
    TrueFalse getMotherDayRewards() const;
    void saveRatedAppFlag();
    YesNo getRatedAppFlag() const;
    void saveAppVersion();

protected:
    void loadOffers(EpochSeconds previousLoad);
};

}  // namespace qm
