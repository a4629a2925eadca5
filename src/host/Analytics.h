#pragma once

#include <string_view>

// Shorthands for cst::HelpFunc::trackEventCust, one for each channel.

namespace qm {

void trackAFB(std::string_view event, std::string_view value = {});
/// `value` is empty or a JSON text.
void trackTGA(std::string_view event, std::string_view value = {});
/// The same event on "AFB", then on "TGA".
void trackAFBAndTGA(std::string_view event);
/// Adds `amount` to a running total of the player's.
void trackTGAAdd(std::string_view total, double amount = 1);

}  // namespace qm
