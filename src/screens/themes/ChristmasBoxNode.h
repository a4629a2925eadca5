#pragma once

#include "ui/Node.h"

namespace qm {

struct ChristmasBoxNodeViewCsb : Csb {
    Button* _pButton = find<Button>("Button_1");
};

/// The button of the seasonal offer, for a level's screen.
class ChristmasBoxNode : public WithCsb<Node, ChristmasBoxNodeViewCsb> {
public:
    ChristmasBoxNode() : WithCsb("ChristmasBoxNode") {}

private:
    void initContrl(const Args& args) override;
    void onButtonTouched(TouchPhase phase);
};

}  // namespace qm
