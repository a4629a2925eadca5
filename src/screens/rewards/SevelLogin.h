#pragma once

#include "screens/rewards/RewardDialog.h"

namespace qm {

struct SevelLoginViewCsb : Csb {
    Button* _pButtonClaim = find<Button>("Button_1");
    Button* _pButtonClose = find<Button>("Button_2");

    /// From 1.
    SceneNode* day(int number) const { return find("Day" + std::to_string(number)); }
};

/// The seven-day sign-in. The main session decides when a new day can be claimed; this shows the week and pays it.
class SevelLogin : public WithCsb<RewardDialog, SevelLoginViewCsb> {
public:
    SevelLogin() : WithCsb("SevelLogin") {}

private:
    void initView(const Args& args) override;
    void initContrl(const Args& args) override;

    void showWeek();
    void claim();
};

}  // namespace qm
