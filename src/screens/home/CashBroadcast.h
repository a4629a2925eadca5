#pragma once

#include "ui/Node.h"

namespace qm {

/// The band of cash mode, through which invented first names roll upwards.
class CashBroadcast : public WithCsb<Node> {
public:
    CashBroadcast();

    /// A ticker that shows only within its band, centred on the node's position and named "CashBroadcast".
    static std::unique_ptr<SceneNode> createMasked();

private:
    struct Line {
        SceneNode* holder;
        Text* text;
    };

    void initView(const Args& args) override;

    void startLine(const char* holder, const char* text, const char* icon, float delay);
    void roll(Line line, float delay);
    void takeNextName(Line line);

    SceneNode* _broadCastBg = nullptr;
    std::size_t _nNextName = 0;
};

}  // namespace qm
