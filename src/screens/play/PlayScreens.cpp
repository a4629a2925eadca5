#include "screens/Features.h"
#include "ui/ScreenTable.h"

namespace qm {

void addPlayScreens(ScreenTable& screens) {
    // The board

    // The HUD

    // The tools' overlays

    // The result
}

}  // namespace qm
