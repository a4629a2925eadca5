/*
 * Collects the extra words found in the current level and lays them out as a scrolling grid of
 * tiles. The words must be loaded before the view is built, since both the text and the grid
 * depend on them. Tiles are cloned from a model in the layout, whose size sets the spacing.
 */
#include "screens/play/hud/ExtraWordsDetailInfoDialog.h"

#include <algorithm>

#include "data/Language.h"
#include "data/Sounds.h"
#include "data/levels/LevelRows.h"
#include "player/save/SaveManager.h"
#include "screens/play/Play.h"
#include "screens/play/hud/ExtraWordsRules.h"
#include "ui/CloseButton.h"
#include "ui/Effects.h"

namespace qm {

namespace {

constexpr float kTileGap = 16;
constexpr float kLeftMargin = 36;

}  // namespace

void ExtraWordsDetailInfoDialog::initData(const Args&) {
    const SectionRow* level = currentSection();
    // Without a current level the list stays empty, and the view shows its note for no words.
    if (!level) return;
    _tWordsFound = foundExtraWords(level->ExtraWords, SaveManager::getInstance()._tCurSectionExtraWordsIndexes.indexes);
}

void ExtraWordsDetailInfoDialog::initView(const Args&) {
    csb()._pTextContent->setString(
        lang(_tWordsFound.empty() ? "LANG_EXTRA_WORDS_DETAIL_INFO_NOTE_NONE" : "LANG_EXTRA_WORDS_DETAIL_INFO_NOTE"));
    csb().find("empty")->setVisible(_tWordsFound.empty());
    layOutTiles();
}

void ExtraWordsDetailInfoDialog::layOutTiles() {
    ScrollView& list = *csb()._pScrollView;
    const Size tile = csb().extra_di->getContentSize();
    const Vec2 step{tile.width + kTileGap, tile.height + kTileGap};
    const int count = static_cast<int>(_tWordsFound.size());
    // At least one column, since the count divides below. A list 600 wide with tiles of 100 has a
    // step of 116 and gets 5 columns.
    const int columns = std::max(1, static_cast<int>(list.getContentSize().width / step.x));

    // A short list gets a spare row to scroll into; a long one needs more than that allows for.
    const float roomy = ((count + 1) / 2 + 1) * (tile.height + 5) + 20;
    // The integer division rounds the rows up: 7 words in 5 columns give 11 / 5 = 2 rows.
    const float needed = (count + columns - 1) / columns * step.y;
    const Size inner = list.getInnerContainerSize();
    // The layout's own height is the lower limit, so the container is never made smaller.
    const float height = std::max({inner.height, roomy, needed});
    list.setInnerContainerSize({inner.width, height});

    for (int i = 0; i < count; ++i) {
        SceneNode* plate = list.getInnerContainer()->addChild(layout()->clone("extra_di"));
        plate->setName("word_" + std::to_string(i + 1));
        // Rows fill from the top down. With 5 columns and a step of 116, word index 7 goes to
        // column 2, row 1: x = 36 + 232 and y = height - 116.
        plate->setPosition({kLeftMargin + i % columns * step.x, height - i / columns * step.y});
        plate->find<Text>("word")->setString(_tWordsFound[i]);
    }
}

void ExtraWordsDetailInfoDialog::initContrl(const Args&) {
    wireCloseButton(*this, *csb()._pButtonClose);
    wireCloseButton(*this, *csb()._pButtonOK);
    playSound(strSoundOpenWindow);
}

}  // namespace qm
