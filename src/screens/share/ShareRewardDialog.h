#pragma once

#include "ui/Dialog.h"

namespace qm {

struct ShareRewardDialogViewCsb : Csb {
    Text* Text_Money = find<Text>("Text_Money");
    Text* Text_Des = find<Text>("Text_Des");
    Button* Button_Get = find<Button>("Button_Get");
    Button* Button_Close = find<Button>("Button_Close");
};

/// Reports newly invited friends as paid, which the invitation book credits once the backend has taken the report, and
/// then kShareRewardComplete follows.
///
/// Arguments: rewardMoney, rewardCount, and data, the amounts by the invitations' ids.
class ShareRewardDialog : public WithCsb<Dialog, ShareRewardDialogViewCsb> {
public:
    ShareRewardDialog() : WithCsb("ShareRewardDialog") {}

private:
    void initView(const Args& args) override;
    void initContrl(const Args& args) override;
};

}  // namespace qm
