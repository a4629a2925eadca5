#include "screens/Features.h"
#include "screens/home/LoginTopEntry.h"
#include "ui/ScreenTable.h"

namespace qm {

void addHomeScreens(ScreenTable& screens) { screens.add<LoginTopEntry>("LoginTopEntry"); }

}  // namespace qm
