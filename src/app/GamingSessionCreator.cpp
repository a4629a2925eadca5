#include "app/SessionCreators.h"

namespace qm {

GamingSessionCreator::GamingSessionCreator() { addStep(showingLayer("DesktopLayer")); }

}  // namespace qm
