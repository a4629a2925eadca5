/*
 * Registers a level's screens under the names by which other code opens or finds them. The strings
 * are the link between the two sides, so a rename must be made in both.
 */
#include "screens/Features.h"
#include "screens/play/answer/EitherLookupDialog.h"
#include "screens/play/board/ChapterTipsLayer.h"
#include "screens/play/board/DesktopLayer.h"
#include "screens/play/hud/DesktopUILayer.h"
#include "screens/play/hud/ExtraWordsDetailInfoDialog.h"
#include "screens/play/hud/ExtraWordsDialog.h"
#include "screens/play/result/GameWinDialog.h"
#include "screens/play/result/MoneyDialog.h"
#include "screens/play/tools/BombDialog.h"
#include "screens/play/tools/FreeHintUseUpDialog.h"
#include "screens/play/tools/PointDialog.h"
#include "screens/play/tools/StuckRewardLayer.h"
#include "ui/ScreenTable.h"

namespace qm {

void addPlayScreens(ScreenTable& screens) {
    // GridArea::lookUpWordsAt opens the dialog by this name, with the crossing words as its
    // argument.
    screens.add<EitherLookupDialog>("EitherLookupDialog");
    // The board
    screens.add<ChapterTipsLayer>("ChapterTipsLayer");
    screens.add<DesktopLayer>("DesktopLayer");

    // The HUD
    screens.add<DesktopUILayer>("DesktopUILayer");
    screens.add<ExtraWordsDetailInfoDialog>("ExtraWordsDetailInfoDialog");
    screens.add<ExtraWordsDialog>("ExtraWordsDialog");

    // The tools' overlays, and help for the stuck
    screens.add<BombDialog>("BombDialog");
    // AnswerNode looks for this layer by the same string to tell it of revealed cells; under
    // another name it would get no updates.
    screens.add<PointDialog>("PointDialog");
    screens.add<FreeHintUseUpDialog>("FreeHintUseUpDialog");
    screens.add<StuckRewardLayer>("StuckRewardLayer");

    // The result
    screens.add<GameWinDialog>("GameWinDialog");
    screens.add<MoneyDialog>("MoneyDialog");
}

}  // namespace qm
