#pragma once

namespace qm {

enum class SheetKind {
    // Accepted or declined.
    kVideo,
    kPurchase,
    kFacebook,
    kShare,
    kLuckyCard,
    kOfferWall,
    kExit,
    // Only read and closed.
    kInterstitial,
    kLuckyCardLater,
    kOfferWallLater,
    kMail,
    kStorePage,
    kSystemSettings,
};

}  // namespace qm
