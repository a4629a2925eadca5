#pragma once

#include "ui/Node.h"

namespace qm {

struct LinePTCNodeViewCsb : Csb {
    SceneNode* _pSpritePTC = find("Sprite_1");
};

/// A glow for a line of the stroke. The board draws its lines without one.
///
/// Argument: index, that of its line.
class LinePTCNode : public WithCsb<Node, LinePTCNodeViewCsb> {
public:
    LinePTCNode() : WithCsb("LinePTCNode") {}

    int getIndex() const { return _nIndex; }

private:
    void initData(const Args& args) override { _nIndex = args["index"].asInt(); }

    int _nIndex = 0;
};

}  // namespace qm
