/*
 * Forwards events to the host's one tracking call under a channel name: plain events count 1,
 * while an added total carries its amount and no value.
 */
#include "host/Analytics.h"

#include "host/HelpFunc.h"

namespace qm {

void trackAFB(std::string_view event, std::string_view value) { host().trackEventCust("AFB", event, value, 1); }

void trackTGA(std::string_view event, std::string_view value) { host().trackEventCust("TGA", event, value, 1); }

void trackAFBAndTGA(std::string_view event) {
    trackAFB(event);
    trackTGA(event);
}

void trackTGAAdd(std::string_view total, double amount) { host().trackEventCust("TGA-ADD", total, "", amount); }

}  // namespace qm
