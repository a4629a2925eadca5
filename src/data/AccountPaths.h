#pragma once

// Where the account backend answers each call, after its base address (Settings::accountBaseUrl): the one table of
// them. The sandbox's stand-in serves the same paths (sandbox/Routes.cpp).

namespace qm::accountPath {

inline constexpr char kLogin[] = "/qv/auth/test";
/// POST fetches the user game data, PUT stores it.
inline constexpr char kUserGameData[] = "/qv/client/data/test";
inline constexpr char kBalances[] = "/qv/user/info/test";
inline constexpr char kLeaderboard[] = "/qv/totalmoney/rank/list/test";
/// The invitation code that the game was installed with.
inline constexpr char kInvitedBy[] = "/qv/invitee/reward/test";
inline constexpr char kInvitations[] = "/qv/inviter/reward2/test";
/// The invited player's progress in the friend's extra mission.
inline constexpr char kMissionProgress[] = "/qv/inviter/reward2/extra/test";
inline constexpr char kFriendRewards[] = "/qv/inviter/reward/money/test";
inline constexpr char kExtraRewards[] = "/qv/inviter/reward2/money/test";
/// POST lists the orders, PUT asks for one. The default of Settings::withdrawalUrl, which is the path used.
inline constexpr char kWithdrawals[] = "/qv/withdraw/cash/test";
/// The default of Settings::withdrawalRecord, a setting that no call of this game asks.
inline constexpr char kWithdrawalRecords[] = "/qv/withdraw/record/test";
inline constexpr char kBlockState[] = "/is/forbidden/test";
inline constexpr char kRemoteConfig[] = "/api/quillmere/config?version=1";

}  // namespace qm::accountPath
