/*
 * Lists the chapters in a scroll view and unfolds the levels of one at a time. Only the rows in
 * view and the open chapter hold a ChapterItem; refreshScrollView returns the others to a pool,
 * from which itemFor serves rows that scroll in. Positions come from depthOf, which rests on
 * _fRowHeight, _nCurOpenedChapterID and _fOpenListLength, so these must be current before the list
 * is sized or refreshed. Chapter 0 stands for none open.
 */
#include "screens/legacy/home/SelectDialog.h"

#include "data/Language.h"
#include "data/Sounds.h"
#include "engine/gfx/ColorLayer.h"
#include "flow/GamingManager.h"
#include "player/LevelSelection.h"
#include "player/save/SaveManager.h"
#include "ui/Effects.h"
#include "ui/UIManager.h"

namespace qm {
namespace {

constexpr float kScrollSeconds = 0.5f;
// What a scroll to a level allows for each level's row, and each special one, beyond its height.
constexpr float kLevelAllowance = 7;
constexpr float kSpecialAllowance = 10;

Progress savedProgress() {
    const SaveManager& save = SaveManager::getInstance();
    const auto last = GamingManager::getInstance().getLastChapterSectionIDs();
    // With no last level on record the row is null.
    return {save._strPassAllChapterSections, save._nSectionID, last ? last->findRow() : nullptr};
}

int countSpecialLevels(int chapterID) {
    const auto& unlocked = SaveManager::getInstance()._ChapterUnlockedSpecialLevelSectionIDs;
    // Uses find, as a chapter without unlocked special levels has no entry and counts as 0.
    const auto found = unlocked.find(chapterID);
    return found == unlocked.end() ? 0 : static_cast<int>(found->second.size());
}

}  // namespace

void SelectDialog::initData(const Args&) {
    // The registry finds the oldest of a name, which would be a hidden one.
    UIManager::getInstance().removeDialogByName(getScreenName());
}

void SelectDialog::initView(const Args&) {
    // One item is made just to measure the row height, which the layout below needs, and then
    // joins the pool for reuse.
    ChapterItem* first = takeSpareItem();
    _fRowHeight = first->getHeight();
    keepAsSpare(*first);
    refreshCachedView();
}

void SelectDialog::initContrl(const Args&) {
    csb()._pScrollView->onScrolled([this] { refreshScrollView(); });
    csb()._pButtonClose->onClick([this] {
        playSound(strSoundCloseWindows);
        closeSelf();
    });
}

void SelectDialog::showStartAni() {
    addVeil();
    setVisible(true);
    setLocalZOrder(kZorder::kSelectDialog);
    touchListener().swallow = true;
}

void SelectDialog::closeOver() {
    touchListener().swallow = false;
    // The dialog is hidden, not destroyed, so the open chapter is folded here and touches are let
    // through to what lies beneath.
    openChapter(0, false);
    setVisible(false);
    _pColorLayer->stopAllActions();
    _pColorLayer->setOpacity(0);
}

void SelectDialog::refreshCachedView() {
    csb()._pTextTitle->setString(lang("LANG_TITLE_SELECT"));
    // Folds the open chapter while its item is still in the map. The items then go to the pool,
    // because showChapter runs only when one is taken out again and would otherwise leave the old
    // progress on display.
    openChapter(0, false);
    for (const auto& [chapterID, item] : std::exchange(_tChapterItems, {})) keepAsSpare(*item);
    _tProgress = savedProgress();
    _nChapterCount = static_cast<int>(tableNormalModeChapter().size());

    const SaveManager& save = SaveManager::getInstance();
    const auto playing = GamingManager::getInstance()._pSectionInfo;
    const auto newest = findNormalSection(save._nSectionID);
    // Special levels are unfolded only if the level being played belongs to this chapter.
    openChapter(save._nChapterID, playing && playing->ChapterID == save._nChapterID);
    scrollToChapterSection(save._nChapterID, newest ? newest->SectionIndex : 0);
}

void SelectDialog::onChapterTapped(int chapterID) {
    // Tapping the open chapter folds it. The scroll follows in both cases, since the rows have
    // moved.
    openChapter(chapterID == _nCurOpenedChapterID ? 0 : chapterID, true);
    scrollToChapterSection(chapterID);
}

void SelectDialog::openChapter(int chapterID, bool withSpecialLevels) {
    // The open chapter's item is exempt from recycling, so itemFor finds it here. It must be
    // folded before the ID changes.
    if (_nCurOpenedChapterID != 0) itemFor(_nCurOpenedChapterID)->hideSectionList();
    ChapterItem* item = itemFor(chapterID);
    if (item) item->showSectionList(withSpecialLevels);
    _nCurOpenedChapterID = item ? chapterID : 0;
    _fOpenListLength = item ? item->getSectionListLength() : 0;

    ScrollView& list = *csb()._pScrollView;
    // The depth of the row after the last is the height of the whole list: 20 rows of 100 with an
    // open list of 400 give 2400.
    list.setInnerContainerSize({list.getContentSize().width, depthOf(_nChapterCount + 1)});
    refreshScrollView();
}

void SelectDialog::scrollToChapterSection(int chapterID, int sectionIndex) {
    float depth = depthOf(chapterID);
    // Goes down into the levels only if the chapter is open. With rows of 100, chapter 3, section
    // 5, levels 50 high and two special ones, the depth is 200 + 5 * 57 + 2 * 60 = 605, about 25
    // percent of 2400.
    if (sectionIndex > 0 && chapterID == _nCurOpenedChapterID) {
        const float height = itemFor(chapterID)->getSectionHeight();
        depth += sectionIndex * (height + kLevelAllowance);
        depth += countSpecialLevels(chapterID) * (height + kSpecialAllowance);
    }
    ScrollView& list = *csb()._pScrollView;
    list.scrollToPercent(depth / list.getInnerContainerSize().height * 100, kScrollSeconds);
}

void SelectDialog::refreshScrollView() {
    const ScrollView& list = *csb()._pScrollView;
    const auto needsItem = [&](int chapterID) {
        const float top = depthOf(chapterID) - list.getOffset();
        // Keeps a row of which some part is in view. With rows of 100, a view of 800, an offset of
        // 250 and none open, chapter 3 at -50 stays and chapter 2 at -150 goes. The open chapter
        // stays regardless, as its list reaches beyond its row.
        return chapterID == _nCurOpenedChapterID || (top > -_fRowHeight && top < list.getContentSize().height);
    };
    // Recycling comes before placing, so that the items freed here can serve the rows that have
    // just come into view.
    std::erase_if(_tChapterItems, [&](const auto& entry) {
        if (needsItem(entry.first)) return false;
        keepAsSpare(*entry.second);
        return true;
    });

    const Size content = list.getInnerContainerSize();
    for (int chapterID = 1; chapterID <= _nChapterCount; ++chapterID) {
        // Depth counts down from the top while y counts up from the bottom, hence the subtraction.
        if (ChapterItem* item = needsItem(chapterID) ? itemFor(chapterID) : nullptr)
            item->setPosition({(content.width - item->getWidth()) / 2, content.height - depthOf(chapterID)});
    }
}

SelectDialog::ChapterItem* SelectDialog::itemFor(int chapterID) {
    if (const auto found = _tChapterItems.find(chapterID); found != _tChapterItems.end()) return found->second;
    const auto chapter = tableNormalModeChapter().find(chapterID);
    // An ID outside the table gives null, which openChapter takes as closing.
    if (!chapter) return nullptr;
    ChapterItem* item = takeSpareItem();
    item->showChapter(chapter, _tProgress);
    item->setName("chapter_" + std::to_string(chapterID));
    item->setVisible(true);
    return _tChapterItems[chapterID] = item;
}

SelectDialog::ChapterItem* SelectDialog::takeSpareItem() {
    if (_tSpareItems.empty()) {
        // The container keeps the item as its child for good; the map and the pool merely point to
        // it. The tap handler is set once, as the item passes the chapter it shows at that time.
        ChapterItem* item = csb()._pScrollView->getInnerContainer()->addChild(Node::create<ChapterItem>());
        item->onTap([this](int chapterID) { onChapterTapped(chapterID); });
        return item;
    }
    ChapterItem* item = _tSpareItems.back();
    _tSpareItems.pop_back();
    return item;
}

void SelectDialog::keepAsSpare(ChapterItem& item) {
    item.setVisible(false);
    item.setName("spare");
    _tSpareItems.push_back(&item);
}

float SelectDialog::depthOf(int chapterID) const {
    // The open list pushes down only the chapters after it. With rows of 100 and chapter 3 open by
    // 400, chapter 3 is at 200 and chapter 4 at 700.
    return (chapterID - 1) * _fRowHeight + (chapterID > _nCurOpenedChapterID ? _fOpenListLength : 0);
}

}  // namespace qm
