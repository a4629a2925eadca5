#pragma once

#include "ui/Csb.h"

// The binders of an inbox and of one mail in it. No screen shows them.

namespace qm {

struct InBoxDialogViewCsb : Csb {
    Text* _pTextTitle = find<Text>("Image_bg/Sprite_text");
    Button* _pButtonClose = find<Button>("Image_bg/Button_close");
    SceneNode* _pEmpty = find("Image_bg/empty");
    Text* _pTextEmpty = find<Text>("empty/Text_1");
    SceneNode* _pFull = find("Image_bg/full");
    SceneNode* _pMails = find("full/full01");
    Button* _pButtonCollect = find<Button>("full/Button_1");
};

struct InBoxMailDialogViewCsb : Csb {
    SceneNode* _pMailCore = find("Node_1/Mail_core");
    Text* _pTextCoins = find<Text>("Mail_core/mail_glod_num");
    Text* _pTextSender = find<Text>("Mail_core/mail_name");
    ImageView* _pSenderPicture = find<ImageView>("Mail_core/facebook_face");
};

}  // namespace qm
