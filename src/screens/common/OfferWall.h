#pragma once

#include <string_view>

namespace qm {

/// Credits what the host's offer wall has paid; call it each frame. `page` begins the events' names: "home" or "play".
void pollOfferWall(std::string_view page);

}  // namespace qm
