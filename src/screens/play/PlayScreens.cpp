#include "screens/Features.h"
#include "screens/play/answer/EitherLookupDialog.h"
#include "screens/play/board/ChapterTipsLayer.h"
#include "screens/play/board/DesktopLayer.h"
#include "screens/play/hud/DesktopUILayer.h"
#include "screens/play/result/GameWinDialog.h"
#include "screens/play/result/MoneyDialog.h"
#include "ui/ScreenTable.h"

namespace qm {

void addPlayScreens(ScreenTable& screens) {
    screens.add<EitherLookupDialog>("EitherLookupDialog");
    // The board
    screens.add<ChapterTipsLayer>("ChapterTipsLayer");
    screens.add<DesktopLayer>("DesktopLayer");

    // The HUD
    screens.add<DesktopUILayer>("DesktopUILayer");

    // The tools' overlays

    // The result
    screens.add<GameWinDialog>("GameWinDialog");
    screens.add<MoneyDialog>("MoneyDialog");
}

}  // namespace qm
