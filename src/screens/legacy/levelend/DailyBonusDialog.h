#pragma once

#include <vector>

#include "ui/Dialog.h"

namespace qm {

class DailyBonusItemNode;

struct DailyBonusDialogViewCsb : Csb {
    Button* button_close = find<Button>("button_close");
};

/// The login bonus: a week of boxes, of which the next opens and pays on any day later than the last claim.
class DailyBonusDialog : public WithCsb<Dialog, DailyBonusDialogViewCsb> {
public:
    DailyBonusDialog() : WithCsb("DailyBonusDialog") {}

    void update(float dt) override;

private:
    void initView(const Args& args) override;
    void initContrl(const Args& args) override;
    void showStartAni() override { addVeil(); }

    bool onTouchBegin(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    void onFrameEvent(const std::string& event);
    void claim(const DailyBonusItemNode& day);
    void close();

    std::vector<DailyBonusItemNode*> _tItems;
    /// The touch in progress began once the dialog could be closed.
    bool _bTouchCloses = false;
};

}  // namespace qm
