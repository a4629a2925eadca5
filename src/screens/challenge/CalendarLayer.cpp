/*
 * Shows one month of the daily challenge, with a crown on each day that earned one, and lets the
 * player pick a day and start today's chain. Two states drive the screen: _tViewMonth is the page
 * on show and _tSelectedDate the marked day, which may lie on another page. Turning a page redraws
 * the cells only, while picking a day redraws the cells, the marker and the result panel. Play
 * closes the curtain before today's level is chosen and entered.
 */
#include "screens/challenge/CalendarLayer.h"

#include <fmt/format.h>

#include "data/Language.h"
#include "data/TableConstant.h"
#include "engine/gfx/ColorLayer.h"
#include "engine/gfx/Sprite.h"
#include "flow/Curtain.h"
#include "flow/SceneManager.h"
#include "host/VisibleRect.h"
#include "player/save/SaveManager.h"
#include "screens/challenge/ChallengeChain.h"
#include "ui/Effects.h"
#include "ui/UIManager.h"

namespace qm {
namespace {

constexpr int _nHistoryMonthCountMaxRef = TableConstant::CONST_CALENDAR_HISTORY_PAGE_NUM;
constexpr Color cFutureDay{183, 162, 135};
constexpr float kCrownScale = 0.8f;
constexpr char kCrownName[] = "crown";

/// Where the layout has the day cells, on the screen.
Rect rectCalendar() {
    const Vec2 center = cst::VisibleRect::center();
    return {center.x - 312, center.y - 135, 624, 413};
}

void enterTodaysLevel() {
    const std::optional<LevelIDs> level = beginTodaysChain();
    // The curtain is already closed here, so without a level it must open again on the calendar.
    if (!level) return openCurtain();
    SceneManager::getInstance().gotoSession(kType::kSession::kGaming, level->toArgs());
}

}  // namespace

void CalendarLayer::initData(const Args&) {
    _tSelectedDate = localNow();
    _tViewMonth = CalendarMonth::of(_tSelectedDate);
    // A new day starts with full lives, even before its chain is begun.
    if (isNewChallengeDay()) SaveManager::getInstance().saveChallengeLifeValue(kChallengeLives);
}

void CalendarLayer::initView(const Args&) {
    // The marker must exist before the refreshes below, which show, hide and move it.
    auto marker = GenericFunction::GetWidgetByCSB("CalendarDateSelectedNodeView.csb");
    marker->getTimeline().gotoFrameAndPlay(0, true);
    _pSelectedMarker = csb()._pImageBG->addChild(std::move(marker), 1);
    refreshViewDatesInfos();
    refreshSelectedDatesInfos(_tViewMonth.cellOf(_tSelectedDate.day));

    addChild(std::make_unique<ColorLayer>(kBlack), kZorder::kTranslateLayer)
        ->runAction(act::sequence(act::ease(Ease::kCubicInOut, act::fadeOut(0.5f)), act::removeSelf()));
}

void CalendarLayer::initContrl(const Args&) {
    csb()._pButtonBack->onClick([this] { onButtonBackClicked(); });
    csb()._pButtonHelp->onClick([this] { onButtonHelpClicked(); });
    csb()._pButtonLeft->onClick([this] { onButtonLeftClicked(); });
    csb()._pButtonRight->onClick([this] { onButtonRightClicked(); });
    csb()._pButtonPlay->onClick([this] { onButtonPlayClicked(); });
}

bool CalendarLayer::onTouchBegin(const Touch& touch) {
    if (const std::optional<int> cell = calendarCellAt(rectCalendar(), touch.location)) {
        refreshSelectedDatesInfos(*cell);
    }
    return true;
}

// For a month other than today's this is false, so each day there counts as past.
bool CalendarLayer::isAfterToday(int day) const {
    const LocalTime today = localNow();
    return _tViewMonth == CalendarMonth::of(today) && day > today.day;
}

void CalendarLayer::refreshViewDatesInfos() {
    csb()._pTextMonthTitle->setString(lang(_tViewMonth.nameKey()));
    for (int cell = 1; cell <= kCalendarCells; ++cell) {
        const std::optional<int> day = _tViewMonth.dayAt(cell);
        Text& text = *csb()._tTextCalendarDates[cell - 1];
        text.setVisible(day.has_value());
        if (day) showDay(text, *day);
    }
    // The marked day may belong to another page, where its marker would sit on the wrong date.
    _pSelectedMarker->setVisible(CalendarMonth::of(_tSelectedDate) == _tViewMonth);
    csb()._pButtonLeft->setVisible(_nHistoryMonthCountRef < _nHistoryMonthCountMaxRef);
    csb()._pButtonRight->setVisible(_nHistoryMonthCountRef > 0);
}

void CalendarLayer::showDay(Text& text, int day) {
    text.setString(std::to_string(day));
    text.setTextColor(isAfterToday(day) ? cFutureDay : cBrown4);
    // The same text node serves every month, so the last page's crown goes first, before the
    // return for a day without medals.
    if (SceneNode* old = text.getChildByName(kCrownName)) old->removeFromParent();

    const int grade = medalsFor(levelsPassedOn(_tViewMonth.date(day).dateNumber()), chainLength());
    if (grade == 0) return;
    // The grade, 1 to 3, picks the crown's picture.
    const std::string frame = fmt::format("CalendarLayerViewRes1/rili_wangguan_{}.png", grade);
    Sprite* crown = text.addChild(std::make_unique<Sprite>(frame), -1);
    crown->setName(kCrownName);
    crown->setPosition(text.getContentSize().center());
    crown->setScale(kCrownScale);
}

// The index is a cell, counted from 1. A blank cell or a day to come leaves the selection as it
// was.
void CalendarLayer::refreshSelectedDatesInfos(int index) {
    const std::optional<int> day = _tViewMonth.dayAt(index);
    if (!day || isAfterToday(*day)) return;
    // Set before the redraw, which compares it with the page to decide whether the marker shows.
    _tSelectedDate = _tViewMonth.date(*day);
    refreshViewDatesInfos();
    _pSelectedMarker->setPosition(csb()._tSpriteCalendarModeFrame[index - 1]->getPosition());
    csb()._pTextDateTitle->setString(_tViewMonth.dayText(std::to_string(*day)));
    showSelectedResult();
}

void CalendarLayer::showSelectedResult() {
    const int passed = levelsPassedOn(_tSelectedDate.dateNumber());
    const bool isToday = _tSelectedDate.dateNumber() == localNow().dateNumber();
    // The saved lives speak for today only once its chain has begun; until then, 0 lives may be
    // left from an earlier day.
    const bool isLost = isToday && !isNewChallengeDay() && challengeLives() == 0;
    const bool isOver = isLost || passed >= chainLength();

    csb()._pButtonPlay->setVisible(!isOver);
    // An unfinished past day still shows the button, but only today's can be pressed.
    csb()._pButtonPlay->setEnabled(isToday);
    csb()._pSpriteCleared->setVisible(isOver);
    csb()._pLoadingBar->setPercent(chainPercent(passed, chainLength()));
    for (int i = 0; i < kMedalCount; ++i) csb()._tSpriteMedals[i]->setVisible(i < medalsFor(passed, chainLength()));
}

void CalendarLayer::turnPage(int months) {
    playSound(strSoundButton1);
    // Going left passes -1, so from 2 months back the view moves to 2 - (-1) = 3. The limits are
    // checked here as well as through the hidden buttons, and both ends are allowed.
    const int monthsBack = _nHistoryMonthCountRef - months;
    if (monthsBack < 0 || monthsBack > _nHistoryMonthCountMaxRef) return;
    _nHistoryMonthCountRef = monthsBack;
    _tViewMonth = _tViewMonth.plus(months);
    refreshViewDatesInfos();
}

void CalendarLayer::onButtonBackClicked() {
    closeCurtain([] { SceneManager::getInstance().gotoSession(kType::kSession::kMain); });
    playSound(strSoundButton1);
    // Stops a second press from asking for the main session again while the curtain closes.
    csb()._pButtonBack->setTouchEnabled(false);
}

void CalendarLayer::onButtonHelpClicked() {
    UIManager::getInstance().showDialogByName("HowToPlayInCalendarDialog");
    playSound(strSoundButton1);
}

void CalendarLayer::onButtonPlayClicked() {
    // With the clock set before the saved chain's day, today's chain is neither started nor
    // resumed.
    if (isClockBeforeChain()) {
        UIManager::getInstance().showDialogByName(
            "AlertDialog", kZorder::kNormalDialog,
            {{"content", lang("LANG_CALENDAR_TIME_ERROR")}, {"singleButton", true}});
        return;
    }
    closeCurtain(enterTodaysLevel);
    playSound(strSoundButton1);
}

}  // namespace qm
