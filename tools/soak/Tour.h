#pragma once

#include <map>
#include <string>

#include "driver/ScratchGame.h"
#include "engine/io/HttpMessage.h"

namespace qm {

/// Starts the game in cash mode and visits whatever talks to a server or reads the save: a level, the shop, the
/// cash-out screens, the invitations, the calendar. It goes on whatever happens, and ends wherever that leaves it.
void takeTheTour(ScratchGame& game);

/// "POST /qv/auth/test"
std::string callOf(const HttpRequest& request);
/// One good exchange of each call, by callOf.
std::map<std::string, HttpExchange> recordTheTour();

/// Starts a game that has been reopened, and clears a level. Answers what went wrong, or the empty text.
std::string checkItStillPlays(ScratchGame& game);

}  // namespace qm
