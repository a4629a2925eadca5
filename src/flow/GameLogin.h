#pragma once

namespace qm {

/// Logs in to the game server, as a home screen does with each start. Nothing waits for the reply, which needs no
/// screen: it names a new player, posts the start's log records, and fetches the remote configuration.
void gameLogin();

}  // namespace qm
