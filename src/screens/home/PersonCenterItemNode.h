#pragma once

#include "data/Types.h"
#include "ui/Node.h"

namespace qm {

struct PersonalCenterItemViewCsb : Csb {
    Button* enterBtn = find<Button>("enterBtn");
    ImageView* enterPic = find<ImageView>("enterPic");
    Text* enterStr = find<Text>("enterStr");
    ImageView* soundPic = find<ImageView>("soundPic");
    Text* updateStr = find<Text>("updateStr");
    Text* versionL = find<Text>("versionL");
};

/// A row of the personal centre, whose sheets it draws from. The argument `id` is its PersonalItemType.
class PersonCenterItemNode : public WithCsb<Node, PersonalCenterItemViewCsb> {
public:
    PersonCenterItemNode();

private:
    void initData(const Args& args) override;
    void initView(const Args& args) override;
    void initContrl(const Args& args) override;
    bool onTouchBegin(const Touch& touch) override;

    void updateLanguage();
    void updateSoundMusicPic();
    void onButtonEnterClicked();

    kType::PersonalItemType _enterType = kType::PersonalItemType::soundBtnType;
};

}  // namespace qm
