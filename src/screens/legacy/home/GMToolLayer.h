#pragma once

#include "engine/widgets/TextField.h"
#include "ui/Screen.h"

namespace qm {

struct SectionRow;

struct GMToolLayerViewCsb : Csb {
    SceneNode* _pScrollView = find("ScrollView");
    Button* _pButtonGM = find<Button>("Button_gm");
    Button* _pButtonOK = find<Button>("Button_ok");
    Text* _pTextUid = find<Text>("Text_uid");
    Text* _pTextVersion = find<Text>("Text_version");
    Text* _pTextVersionRegion = find<Text>("Text_hotfix_version_region");
    Text* _pTextChapterIndex = find<Text>("Text_chapter_index");
    Text* _pTextSectionIndex = find<Text>("Text_section_index");
    TextField* _pInputSectionID = find<TextField>("TextField_section_id");
    TextField* _pInputCoin = find<TextField>("TextField_coin");
    TextField* _pInputStar = find<TextField>("TextField_star");
    TextField* _pInputSectionTryNum = find<TextField>("TextField_section_try_num");
    TextField* _pInputWordTryNum = find<TextField>("TextField_word_try_num");
    TextField* _pInputDailyBonusTimes = find<TextField>("TextField_daily_bonus_times");
    TextField* _pInputScreenLog = find<TextField>("TextField_open_screen_log");
};

/// The developer panel, which the setting OPEN_GM_TOOL hangs above the home screen and the levels. It edits the save;
/// the screens beneath show a changed level only once they are built again.
class GMToolLayer : public WithCsb<Layer, GMToolLayerViewCsb> {
public:
    GMToolLayer() : WithCsb("GMToolLayer") {}

private:
    void initView(const Args& args) override;
    void initContrl(const Args& args) override;

    void onButtonGMClicked(TouchPhase phase);
    void onButtonOKClicked();
    void showPlaceOf(const SectionRow& level);
    void applyCounts();
    void applyDailyBonus();
    void applyScreenLog();

    /// The panel is down, or on its way there.
    bool _bSwitch = false;
};

}  // namespace qm
