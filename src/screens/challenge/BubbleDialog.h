#pragma once

#include "ui/Node.h"

namespace qm {

struct BubbleDialogViewCsb : Csb {
    SceneNode* _pImgBGBubbleDialog = find("Node_1/Image_bg");
    SceneNode* _pTail = find("Node_1/tail");
    Text* _pTextBubbleDialog = find<Text>("Node_1/Text");
};

/// The prince's speech bubble.
class BubbleDialog : public WithCsb<Node, BubbleDialogViewCsb> {
public:
    BubbleDialog() : WithCsb("BubbleDialog") {}

    /// Shows a line for a moment, cutting short the one before, and answers the bubble's new size.
    Size say(const std::string& text);

private:
    void initView(const Args& args) override;
};

}  // namespace qm
