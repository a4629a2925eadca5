/*
 * Fills the chapter and level rows and turns taps into actions. A chapter row works out its
 * standing from the progress and keeps the finished count; opening its list turns that count into
 * a state text for each level, passed to the new level row as an argument. The level row picks its
 * visible widgets from that state and wires its buttons to enter the level. showChapter has to run
 * before showSectionList or a tap, since both read the chapter that it stores.
 */
#include "screens/legacy/home/SelectDialogItems.h"

#include <fmt/format.h>

#include "data/Language.h"
#include "data/Sounds.h"
#include "data/Types.h"
#include "flow/Curtain.h"
#include "flow/LevelStart.h"
#include "flow/ads/AdPolicy.h"
#include "player/LevelSelection.h"
#include "player/save/SaveManager.h"
#include "ui/Effects.h"
#include "ui/UIManager.h"

namespace qm {
namespace {

using kType::kQuantum;

// With level rows 100 high, the first rests at y = -20 - 105 = -125 and the second at -20 - 210 =
// -230.
constexpr float kListIndent = 20;
constexpr float kListSpacing = 5;
constexpr float kSlideSeconds = 0.5f;
/// Levels slide out from beneath their chapter's row.
constexpr int kSectionZOrder = -99999;

/// A press that turns into a drag of the list does not act, but still clicks.
void wireRowButton(Widget& button, std::function<void()> action) {
    button.addTouchEventListener([](TouchPhase phase) {
        if (phase == TouchPhase::kEnded || phase == TouchPhase::kCancelled) playSound(strSoundButton1);
    });
    button.onClick(std::move(action));
}

// The level is captured by value, so the curtain's callback does not depend on the row that was
// tapped. The ad call comes before the curtain; the settings dialog goes before the level is
// entered.
void enterChosenLevel(SectionRef level) {
    showInterADS(kType::kADSPosition::selectLevel);
    closeCurtain([level] {
        UIManager::getInstance().removeDialogByName("SettingDialog2");
        enterNormalLevel(level);
    });
}

}  // namespace

// A missing state counts as "lock". The level may be null for an unknown id, which the later steps
// check.
void SelectDialogSectionItemNode::initData(const Args& args) {
    _pInfo = findNormalSection(args["id"].asInt());
    _strState = args["state"].asText("lock");
    _bSpecial = args["quantum"] == kQuantum::kSpecial;
}

void SelectDialogSectionItemNode::initView(const Args&) {
    const std::string title = fmt::format("{} {}", lang("LANG_NORMAL_SECTION_TITLE"), _pInfo ? _pInfo->Name : 0);
    csb()._pTextLockTitle->setString(title);
    csb()._pTextUnlockTitle->setString(title);

    // The special form overrides the state: even with "lock" it shows the unlocked button, and
    // neither retry nor play.
    const bool locked = !_bSpecial && _strState == "lock";
    const bool finished = !_bSpecial && _strState == "finish";
    csb()._pButtonLock->setVisible(locked);
    csb()._pButtonUnlock->setVisible(!locked);
    csb()._pSpriteSpecial->setVisible(_bSpecial);
    csb()._pSpriteFinish->setVisible(finished);
    csb()._pButtonRetry->setVisible(finished);
    csb()._pButtonPlay->setVisible(!_bSpecial && _strState == "wait");
}

void SelectDialogSectionItemNode::initContrl(const Args&) {
    // Without a level the buttons stay unwired, so there is nothing to enter. The lock button gets
    // no handler in any case.
    if (!_pInfo) return;
    const SectionRef level{_pInfo->ChapterID, _pInfo->ID};
    for (Button* button : {csb()._pButtonUnlock, csb()._pButtonRetry, csb()._pButtonPlay}) {
        wireRowButton(*button, [level] { enterChosenLevel(level); });
    }
}

void SelectDialogChapterItemNode::showChapter(std::shared_ptr<const ChapterRow> row, const Progress& progress) {
    // The row may still hold the levels of the chapter it served before, so they go before the new
    // chapter is stored.
    hideSectionList();
    _pInfo = std::move(row);
    const ChapterRow& chapter = *_pInfo;
    const ChapterStanding standing = standingOf(chapter, progress);
    _nProgressSectionNum = standing.finished.value_or(0);

    const std::string count = standing.finished ? fmt::format("{}/{}", *standing.finished, standing.total) : "";
    csb()._pTextLockTitle->setString(chapter.Name);
    csb()._pTextUnlockTitle->setString(chapter.Name);
    csb()._pTextClear->setString(lang("LANG_SELECT_CLEAR"));
    csb()._pTextLockProgress->setString(count);
    csb()._pTextProgressCount->setString(count);
    csb()._pButtonLock->setVisible(!standing.unlocked);
    csb()._pButtonUnlock->setVisible(standing.unlocked);
    csb()._pSpriteClear->setVisible(standing.isCleared());
    csb()._pSpriteProgressCount->setVisible(!standing.isCleared());
}

// The chapter is read at the tap, not at the wiring, so a handler set once stays right when the
// row is given another chapter.
void SelectDialogChapterItemNode::onTap(std::function<void(int)> handler) {
    wireRowButton(*csb()._pButtonUnlock, [this, handler = std::move(handler)] { handler(_pInfo->ID); });
}

void SelectDialogChapterItemNode::showSectionList(bool withSpecialLevels) {
    hideSectionList();
    csb()._pSpriteArrow->setRotation(90);
    const SaveManager& save = SaveManager::getInstance();
    int place = 0;
    // The place goes up before the lookup, so a level missing from the table still uses up its
    // place. With 2 of 5 finished, the states run finish, finish, wait, lock, lock.
    for (const int sectionID : _pInfo->SectionIDs) {
        const std::string state = levelStateAt(++place, _nProgressSectionNum);
        const auto level = findNormalSection(sectionID);
        if (!level) continue;
        addSectionItem(sectionID, state, false);
        if (withSpecialLevels && offersSpecialLevel(*level, save)) addSectionItem(sectionID, state, true);
    }
}

void SelectDialogChapterItemNode::addSectionItem(int sectionID, const std::string& state, bool special) {
    const Args args{{"id", sectionID}, {"state", state}, {"quantum", special ? kQuantum::kSpecial : kQuantum::kBase}};
    const int place = static_cast<int>(_tSectionItems.size()) + 1;
    auto* item = addChild(Node::create<SelectDialogSectionItemNode>(args), kSectionZOrder + place);
    item->setName(fmt::format("{}_{}", special ? "special" : "level", sectionID));
    _tSectionItems.push_back(item);
    // The length has to include this row before the target below is computed, as the slide ends at
    // the new total.
    _nSectionListLength += item->getHeight() + kListSpacing;

    const float x = (getWidth() - item->getWidth()) / 2;
    item->setPosition({x, 0});
    item->runAction(act::ease(Ease::kCubicInOut, act::moveTo(kSlideSeconds, {x, -kListIndent - _nSectionListLength})));
}

void SelectDialogChapterItemNode::hideSectionList() {
    // The exchange empties the member first, so no pointer to a removed row is left in it. On a
    // closed row this merely resets the length and arrow.
    for (SceneNode* item : std::exchange(_tSectionItems, {})) item->removeFromParent();
    _nSectionListLength = 0;
    csb()._pSpriteArrow->setRotation(0);
}

}  // namespace qm
