#pragma once

#include <vector>

#include "engine/widgets/ScrollView.h"
#include "ui/Dialog.h"

namespace qm {

class ThemeSelectItemNode;

struct ThemeSelectDialogViewCsb : Csb {
    ScrollView* _pScrollViewTheme = find<ScrollView>("ScrollView_theme");
    Button* _pButtonClose = find<Button>("Button_close");
};

/// The list of all themes. A tap switches to one, or opens its purchase dialog. It takes no arguments.
class ThemeSelectDialog : public WithCsb<Dialog, ThemeSelectDialogViewCsb> {
public:
    ThemeSelectDialog() : WithCsb("ThemeSelectDialog") {}

    void update(float dt) override;

private:
    /// The least time from the opening, or from one switch, to the next switch.
    static constexpr float _nThemeButtonTouchIntervalMax = 0.6f;

    void initView(const Args& args) override;
    void initContrl(const Args& args) override;

    void addEntries();
    void addHighlight();
    void setSelectedItemByIndex(std::size_t index);
    void onItemChosen(std::size_t index);

    std::vector<ThemeSelectItemNode*> _tThemeItems;
    std::size_t _nCurSelectedItemIndex = 0;
    float _nThemeButtonTouchInterval = 0;
    LayoutNode* _pSpriteSelected = nullptr;
};

}  // namespace qm
