/*
 * Shows the tutorial pages with pictures that suit the current theme and language. initData()
 * collects the requested pages, and initView() loads the pictures, cuts the page view down to
 * those pages and turns to the first. From then on the arrows and swipes all go through turnTo(),
 * which keeps the page, the dots and the buttons in step. Positions count from 1 within the pages
 * on show, while page numbers name the original panels.
 */
#include "screens/settings/HowToPlayDialog.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/Sounds.h"
#include "data/levels/LevelRows.h"
#include "player/save/SaveManager.h"
#include "screens/play/Play.h"
#include "ui/CloseButton.h"
#include "ui/Effects.h"

namespace qm {
namespace {

constexpr int kPageCount = 8;
constexpr int kDemonstrationPage = 1;
constexpr float kDotGap = 20;
constexpr float kDotsShift = -40;

// One picture to load: the path of its widget, the start of the file name, and whether the
// language is part of that name.
struct Art {
    const char* widget;
    const char* stem;
    bool byLanguage;
};

constexpr Art kArt[] = {
    {"Panel_1/Sprite_1", "theme_icon_letter_W_001", true},
    {"Panel_1/Sprite_2", "theme_icon_letter_R_001", true},
    {"Panel_1/Sprite_3", "theme_icon_letter_O_001", true},
    {"Panel_1/Sprite_1_0", "theme_icon_letter_W_001", true},
    {"Panel_1/Sprite_3_0", "theme_icon_letter_O_001", true},
    {"Panel_1/Sprite_2_0", "theme_icon_letter_R_001", true},
    {"Panel_1/Sprite_2_0_0", "theme_icon_letter_R_001", true},
    {"Panel_1/Sprite_1_0_0", "theme_icon_letter_W_001", true},
    {"Panel_1/theme_letter_bg_diban_0_0", "theme_letter_bg", false},
    {"Panel_1/theme_letter_bg_diban", "theme_letter_bg", false},
    {"Panel_1/theme_letter_bg_diban_0", "theme_letter_bg", false},
    {"Panel_1/theme_letter_bg_diban_0_0_1", "theme_letter_bg", false},
    {"Panel_1/theme_letter_bg_diban_0_0_0", "theme_letter_bg", false},
    {"Panel_1/Sprite", "background_plate", false},
    {"Panel_2/Sprite", "background_it_gets_harder", true},
    {"Panel_3/Sprite", "background_fill_in_the_morethemes", true},
    {"Panel_4/Sprite", "background_fill_in_the_friend", true},
};

/// Four themes have pictures of their own; the others borrow one.
int artNumber() {
    // Theme 0 defers to the current section, and falls back to 1 when there is no section or it
    // names no theme. After that 9 stays 9, while 5 becomes 2.
    int theme = SaveManager::getInstance()._nCurThemeID;
    if (theme == 0) theme = currentSection() ? currentSection()->ThemeID.value_or(1) : 1;
    return theme == 1 || theme == 9 || theme == 14 ? theme : 2;
}

}  // namespace

// Page numbers out of range and repeats are dropped, so 3, 9, 3, 1 leaves 3 and 1. Repeats must go
// because keepListedPages() can detach a panel only once. If nothing is left, the dialog shows all
// pages.
void HowToPlayDialog::initData(const Args& args) {
    for (const Value& item : args["pagesIndexes"].asTable().items()) {
        const int page = item.asInt();
        if (page >= 1 && page <= kPageCount && std::ranges::count(_tPagesIndexes, page) == 0)
            _tPagesIndexes.push_back(page);
    }
}

// The pictures are loaded first, while every panel is still in the layout to be found. turnTo()
// comes last, as it needs the final page count and the placed dots.
void HowToPlayDialog::initView(const Args&) {
    showArt();
    if (!_tPagesIndexes.empty()) {
        keepListedPages();
        centerPagePoints();
        SaveManager::getInstance().saveCurHowIDAdd();
    }
    turnTo(1);
}

void HowToPlayDialog::initContrl(const Args&) {
    wireCloseButton(*this, *csb()._pButtonClose);
    wireCloseButton(*this, *csb()._pButtonClose1);
    csb()._pButtonLeft->onClick([this] { turnTo(_nCurPageNum - 1); });
    csb()._pButtonRight->onClick([this] { turnTo(_nCurPageNum + 1); });
    // The page view counts from 0, turnTo() from 1.
    csb()._pPageView->onPageTurned([this](int index) { turnTo(index + 1); });
    playSound(strSoundOpenWindow);
}

// File names are built from stem, language and number: the stem background_it_gets_harder with a
// language flag XX and number 2 gives background_it_gets_harder_XX_2.png. Entries without a
// language leave that part out.
void HowToPlayDialog::showArt() {
    const std::string language = "_" + SaveManager::getInstance()._strLanguageLibTypeFlag;
    const auto show = [&, number = artNumber()](SceneNode& below, const Art& art) {
        below.find<ImageView>(art.widget)
            ->loadTexture(
                fmt::format("HowToPlayDialogViewRes1/{}{}_{}.png", art.stem, art.byLanguage ? language : "", number));
    };
    for (const Art& art : kArt) show(*layout(), art);
    // The backdrops share one name, so each is looked up below its own panel and not from the
    // layout.
    for (int page = kDemonstrationPage + 1; page <= kPageCount; ++page)
        show(*csb().panel(page), {"backdrop", "backdrop", false});
}

// Rebuilds the page view with the listed panels in the listed order.
void HowToPlayDialog::keepListedPages() {
    // The layout's running actions belong to the demonstration, so they are stopped when its page
    // is not among those kept.
    if (std::ranges::count(_tPagesIndexes, kDemonstrationPage) == 0) layout()->stopAllActions();
    std::vector<std::unique_ptr<SceneNode>> panels;
    // Detaching hands over ownership, which keeps these panels alive when removeAllPages() clears
    // the view.
    for (const int page : _tPagesIndexes) panels.push_back(csb().panel(page)->detach());
    csb()._pPageView->removeAllPages();
    for (auto& panel : panels) csb()._pPageView->addPage(std::move(panel));
}

void HowToPlayDialog::centerPagePoints() {
    const int count = csb()._pPageView->getPageCount();
    // Dots beyond the page count are removed; the rest are matched to positions, not to page
    // numbers.
    for (int position = count + 1; position <= kPageCount; ++position) csb().pagePoint(position)->removeFromParent();
    for (int position = 1; position <= count; ++position) {
        SceneNode* dot = csb().pagePoint(position);
        const float step = dot->getContentSize().width + kDotGap;
        // Centres the row and then applies the shift. With a background 600 wide, dots 10 wide and
        // three pages, the step is 30 and the row 90, so the dots stand at 245, 275 and 305.
        dot->setPositionX(kDotsShift + (csb()._pImageBG->getContentSize().width - count * step) / 2 + position * step);
        // A single page needs no dots, so they and the marker are hidden.
        dot->setVisible(count > 1);
    }
    csb()._pSpriteCurPagePoint->setVisible(count > 1);
}

// The clamp lets the arrows ask for a position past either end. It needs at least one page,
// because std::clamp requires its lower bound not to exceed the upper.
void HowToPlayDialog::turnTo(int position) {
    const int count = csb()._pPageView->getPageCount();
    _nCurPageNum = std::clamp(position, 1, count);
    csb()._pPageView->scrollToPage(_nCurPageNum - 1);
    csb()._pSpriteCurPagePoint->setPosition(csb().pagePoint(_nCurPageNum)->getPosition());
    csb()._pButtonLeft->setVisible(_nCurPageNum > 1);
    // On the last page the right arrow gives way to the second close button; a single page has
    // that button from the start.
    csb()._pButtonRightRootNode->setVisible(_nCurPageNum < count);
    csb()._pButtonClose1->setVisible(_nCurPageNum == count);
}

}  // namespace qm
