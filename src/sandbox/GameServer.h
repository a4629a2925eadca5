#pragma once

#include "sandbox/Call.h"

namespace qm::sandbox {

/// Hands out game-server user ids and binds Facebook ids to them. It keeps no saved games.
Response syncGameInfo(Call& call);
/// Only the newest records are kept.
Response postLog(Call& call);
Response getAdConfig(Call& call);
Response getCoinConfig(Call& call);
Response getRemoveAdsSwitch(Call& call);

}  // namespace qm::sandbox
