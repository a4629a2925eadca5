/*
 * Declares the calendar screen and the layout nodes it works on. Cells are numbered from 1, in the
 * layout's names as in the rules, while the vectors that hold them start at 0, so a cell is looked
 * up at cell - 1. The selected date and the month on view are kept apart, so turning pages doesn't
 * lose the selection.
 */
#pragma once

#include <array>
#include <vector>

#include "engine/widgets/LoadingBar.h"
#include "screens/challenge/ChallengeRules.h"
#include "ui/Screen.h"

namespace qm {

struct CalendarLayerViewCsb : Csb {
    SceneNode* _pImageBG = find("Image_bg");
    Button* _pButtonBack = find<Button>("Button_close");
    Button* _pButtonHelp = find<Button>("Button_help");
    Button* _pButtonLeft = find<Button>("Button_left");
    Button* _pButtonRight = find<Button>("Button_right");
    Button* _pButtonPlay = find<Button>("Button_play");
    Text* _pTextMonthTitle = find<Text>("Text_calendar_month_title");
    Text* _pTextDateTitle = find<Text>("Text_calendar_date_title");
    LoadingBar* _pLoadingBar = find<LoadingBar>("LoadingBar_bar");
    SceneNode* _pSpriteCleared = find("Sprite_cleared");
    // The order matters: the first n are shown for n medals, so 2 medals show copper and silver.
    std::array<SceneNode*, kMedalCount> _tSpriteMedals{find("Sprite_copper"), find("Sprite_silver"),
                                                       find("Sprite_gold")};
    /// Cell 1 comes first.
    std::vector<Text*> _tTextCalendarDates = findCells<Text>("Text_calendar_date_");
    // In the same order as the dates, so one index gives a day's text and its frame.
    std::vector<SceneNode*> _tSpriteCalendarModeFrame = findCells<SceneNode>("calendar_mode_");

    // Names end in the plain number, as in "Text_calendar_date_1". The calendar uses the entries
    // without a null check, so the layout needs a node for each cell up to kCalendarCells.
    template <class T>
    std::vector<T*> findCells(const std::string& prefix) const {
        std::vector<T*> cells;
        for (int cell = 1; cell <= kCalendarCells; ++cell) cells.push_back(find<T>(prefix + std::to_string(cell)));
        return cells;
    }
};

/// The daily challenge's month of crowns, from which today's chain is started or resumed.
class CalendarLayer : public WithCsb<Layer, CalendarLayerViewCsb> {
public:
    CalendarLayer() : WithCsb("CalendarLayer") {}

private:
    void initData(const Args& args) override;
    void initView(const Args& args) override;
    void initContrl(const Args& args) override;
    bool onTouchBegin(const Touch& touch) override;

    void refreshViewDatesInfos();
    void refreshSelectedDatesInfos(int index);
    void showDay(Text& text, int day);
    void showSelectedResult();
    bool isAfterToday(int day) const;

    void turnPage(int months);
    // Left goes back in time, so the month offset is negative.
    void onButtonLeftClicked() { turnPage(-1); }
    void onButtonRightClicked() { turnPage(1); }
    void onButtonBackClicked();
    void onButtonHelpClicked();
    void onButtonPlayClicked();

    // Kept in step with _nHistoryMonthCountRef by turnPage, which changes both or neither.
    CalendarMonth _tViewMonth;
    LocalTime _tSelectedDate;
    /// How many months the view lies before the one in which the calendar opened.
    int _nHistoryMonthCountRef = 0;
    // Owned by the background image, and null until initView adds it.
    SceneNode* _pSelectedMarker = nullptr;
};

}  // namespace qm
