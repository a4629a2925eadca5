#pragma once

// The host's lucky card is a prize behind a countdown. The home screen and a level's result offer it from different
// levels on: the result one level earlier, and only once the countdown has run out.

namespace qm {

/// The home screen shows its lucky-card button from this level on, on iOS only.
inline constexpr int kFirstLevelWithLuckyCardButton = 12;
/// The result of this level and of every later one opens the lucky card by itself.
inline constexpr int kFirstLevelOpeningLuckyCard = 11;

/// `newestLevel` is the number of the level that Play starts.
constexpr bool homeShowsLuckyCard(int newestLevel, bool onIOS) {
    return onIOS && newestLevel >= kFirstLevelWithLuckyCardButton;
}

/// `secondsLeft` is the card's countdown, which goes on below 0.
constexpr bool resultOpensLuckyCard(int clearedLevel, int secondsLeft) {
    return clearedLevel >= kFirstLevelOpeningLuckyCard && secondsLeft <= 0;
}

}  // namespace qm
