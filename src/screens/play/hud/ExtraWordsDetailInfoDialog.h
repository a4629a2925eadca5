#pragma once

#include <string>
#include <vector>

#include "engine/widgets/ScrollView.h"
#include "ui/Dialog.h"

namespace qm {

struct ExtraWordsDetailInfoDialogViewCsb : Csb {
    Button* _pButtonClose = find<Button>("Image_bg/Button_Close");
    Button* _pButtonOK = find<Button>("Image_bg/Button_ok");
    Text* _pTextContent = find<Text>("Image_bg/Text_content");
    ScrollView* _pScrollView = find<ScrollView>("Image_bg/ScrollView");
    /// The hidden model of a word's tile.
    SceneNode* extra_di = find("ScrollView/extra_di");
};

/// Lists the extra words found in the level being played.
class ExtraWordsDetailInfoDialog : public WithCsb<Dialog, ExtraWordsDetailInfoDialogViewCsb> {
public:
    ExtraWordsDetailInfoDialog() : WithCsb("ExtraWordsDetailInfoDialog") {}

private:
    void initData(const Args& args) override;
    void initView(const Args& args) override;
    void initContrl(const Args& args) override;

    void layOutTiles();

    std::vector<std::string> _tWordsFound;
};

}  // namespace qm
