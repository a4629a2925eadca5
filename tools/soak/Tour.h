#pragma once

#include <map>
#include <string>

#include "driver/ScratchGame.h"
#include "engine/io/HttpMessage.h"

namespace qm {

/// Gives a new game what the tour needs: an account with a cleared level and a friend who has
/// accepted its invitation and done the mission. The game is left running.
void prepareTheTour(ScratchGame& game);

/// Starts the game in cash mode and visits whatever talks to a server or reads the save: a withdrawal, a level, the
/// shop, the cash-out screens, the invitations, the calendar. It goes on whatever happens, and ends wherever that
/// leaves it. False when the start never reached the home screen, and nothing was visited.
bool takeTheTour(ScratchGame& game);

/// "POST /qv/auth/test"
std::string callOf(const HttpRequest& request);
using Exchanges = std::map<std::string, HttpExchange>;
/// One exchange of each call that succeeds on the tour, by callOf.
Exchanges recordTheTour(Platform platform);

/// The open screens and the balances, for a report.
std::string describePlace(const Pilot& pilot);

/// Starts a game that has been reopened, and clears a level. Answers what went wrong, or the empty text.
std::string checkItStillPlays(ScratchGame& game);

}  // namespace qm
