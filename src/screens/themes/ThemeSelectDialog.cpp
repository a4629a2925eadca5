/*
 * Lists the themes, marks the current one and switches when another is chosen. An entry, its place
 * in _tThemeItems and the index in its callback belong together, so the order of that list must
 * not change after addEntries. The highlight is placed from the positions of the entries, which is
 * why they are built first. A timer that update advances spaces out the switches.
 */
#include "screens/themes/ThemeSelectDialog.h"

#include "data/Sounds.h"
#include "player/save/SaveManager.h"
#include "screens/themes/ThemeSelectItemNode.h"
#include "screens/themes/ThemeSwitch.h"
#include "ui/CloseButton.h"
#include "ui/Effects.h"

namespace qm {
namespace {

constexpr float kGap = 20;

}  // namespace

void ThemeSelectDialog::initView(const Args&) {
    addEntries();
    addHighlight();
}

void ThemeSelectDialog::addEntries() {
    ScrollView& scroll = *csb()._pScrollViewTheme;
    for (const ThemeInfo* theme : TableThemesInfo::inListOrder()) {
        // The size before push_back is the index that the new entry will get: 0 for the first, 1
        // for the second.
        const Callback chosen([this, index = _tThemeItems.size()] { onItemChosen(index); });
        _tThemeItems.push_back(scroll.getInnerContainer()->addChild(
            Node::create<ThemeSelectItemNode>({{"id", theme->ID}, {"callBack", chosen}})));
    }

    // One place more than there are themes, for a closing note.
    const float entryHeight = _tThemeItems.front()->getEntrySize().height;
    // With three themes and entries 100 high, step is 120 and the content 20 + 4 * 120 = 500 high.
    // The entries are centred at y 430, 310 and 190, and the closing note at 70.
    const float step = entryHeight + kGap;
    const Size content{scroll.getInnerContainerSize().width, kGap + static_cast<float>(_tThemeItems.size() + 1) * step};
    scroll.setInnerContainerSize(content);
    Vec2 place{content.width / 2, content.height - kGap - entryHeight / 2};
    for (ThemeSelectItemNode* item : _tThemeItems) {
        item->setPosition(place);
        place.y -= step;
    }
    scroll.find("Node_end")->setPosition(place);
}

void ThemeSelectDialog::addHighlight() {
    _pSpriteSelected =
        csb()._pScrollViewTheme->getInnerContainer()->addChild(loadLayout("ThemeSelectedItemNodeView.csb"), 1);
    _pSpriteSelected->setName("Sprite_selected");
    _pSpriteSelected->getTimeline().gotoFrameAndPlay(0, true);
    // Stays hidden if no entry has the current theme; setSelectedItemByIndex shows it.
    _pSpriteSelected->setVisible(false);
    for (std::size_t index = 0; index < _tThemeItems.size(); ++index) {
        if (_tThemeItems[index]->getThemeID() == SaveManager::getInstance()._nCurThemeID) setSelectedItemByIndex(index);
    }
}

void ThemeSelectDialog::initContrl(const Args&) {
    // Closing by the button cancels the download of each entry, since the callbacks given to the
    // entries refer to this dialog.
    wireCloseButton(*this, *csb()._pButtonClose, [this] {
        for (ThemeSelectItemNode* item : _tThemeItems) item->cancelDownload();
    });
    playSound(strSoundOpenWindow);
}

void ThemeSelectDialog::update(float dt) {
    Dialog::update(dt);
    _nThemeButtonTouchInterval += dt;
}

void ThemeSelectDialog::setSelectedItemByIndex(std::size_t index) {
    _pSpriteSelected->setVisible(true);
    _pSpriteSelected->setPosition(_tThemeItems[index]->getPosition());
    _nCurSelectedItemIndex = index;
    // Restarts the wait. With the limit of 0.6 seconds, a choice 0.5 seconds after the last one is
    // dropped and one after 0.7 seconds goes through.
    _nThemeButtonTouchInterval = 0;
}

void ThemeSelectDialog::onItemChosen(std::size_t index) {
    // A tap on the marked entry ends here, so it neither switches again nor restarts the wait.
    if (isClosing() || index == _nCurSelectedItemIndex) return;
    if (_nThemeButtonTouchInterval < _nThemeButtonTouchIntervalMax) return;
    setSelectedItemByIndex(index);
    selectTheme(_tThemeItems[index]->getThemeID());
}

}  // namespace qm
