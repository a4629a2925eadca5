#pragma once

#include <vector>

#include "engine/widgets/PageView.h"
#include "ui/Dialog.h"

namespace qm {

struct HowToPlayDialogViewCsb : Csb {
    SceneNode* _pImageBG = find("Image_bg");
    PageView* _pPageView = find<PageView>("PageView");
    Button* _pButtonClose = find<Button>("Button_close");
    Button* _pButtonClose1 = find<Button>("Button_close1");
    Button* _pButtonLeft = find<Button>("Button_left");
    Button* _pButtonRight = find<Button>("Button_right2");
    SceneNode* _pButtonRightRootNode = find("Button_right");
    SceneNode* _pSpriteCurPagePoint = find("Sprite_page_cur_point");

    SceneNode* panel(int page) const { return find("Panel_" + std::to_string(page)); }
    SceneNode* pagePoint(int position) const { return find("Sprite_page_point" + std::to_string(position)); }
};

/// The paged tutorial. With the argument `pagesIndexes`, a list of page numbers, it shows those pages in that order.
class HowToPlayDialog : public WithCsb<Dialog, HowToPlayDialogViewCsb> {
public:
    HowToPlayDialog() : WithCsb("HowToPlayDialog") {}

private:
    void initData(const Args& args) override;
    void initView(const Args& args) override;
    void initContrl(const Args& args) override;

    void showArt();
    void keepListedPages();
    void centerPagePoints();
    void turnTo(int position);

    /// Empty for all of them.
    std::vector<int> _tPagesIndexes;
    /// The position on show, from 1.
    int _nCurPageNum = 1;
};

}  // namespace qm
