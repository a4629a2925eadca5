/*
 * Dims the screen, shows the loading text and swallows touches for as long as the layer stands.
 */
#include "screens/common/WaitingLayer.h"

#include "data/Language.h"
#include "engine/gfx/ColorLayer.h"

namespace qm {

void WaitingLayer::initView(const Args&) {
    addChild(std::make_unique<ColorLayer>(kBlack.withAlpha(150)), -1);
    csb()._pTextLoading->setString(lang("LANG_LOADING"));
    csb()._pTextLoading->setVisible(true);
    touchListener().swallow = true;
}

}  // namespace qm
