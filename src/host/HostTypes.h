#pragma once

// The states that the game and its host share.

namespace qm {

namespace kType {
enum class kNetWorkType { noNet = 0, net4G = 1, wifi = 2 };
}

enum class ShopType {
    TYPE_NONE = -1,
    TYPE_IN_BUYING = 1,    ///< Started by a shop.
    TYPE_BUY_SUC = 2,      ///< Paid, not yet credited.
    TYPE_BUY_FAILURE = 3,  ///< Refused or cancelled.
    TYPE_DONE = 4,         ///< Credited.
};

enum class VideoResult {
    kUndecided = 0,
    kRewarded = 1,  ///< Watched to the end: the reward is due.
    kClosed = 2,    ///< Failed, or closed early.
};

enum class FacebookLoginResult { kPending = 0, kSuccess = 1, kFailure = 2 };

}  // namespace qm
