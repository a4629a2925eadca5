#pragma once

namespace qm {

/// Gives the host its three ways in (the lucky card's timer, its prize and the cash pass) and the balances to start
/// from. Done whenever user game data is applied.
void registerHostCallbacks();

}  // namespace qm
