#pragma once

#include "ui/Screen.h"

namespace qm {

struct ChapterTipsLayerViewCsb : Csb {
    SceneNode* container = find("bg_container");
    Text* text1 = find<Text>("text_1");
    Text* text2 = find<Text>("text_2");
    SceneNode* diamondImg = find("diamond_img");
    SceneNode* moneyImg = find("money_img");
};

/// The banner that slides across a chapter's first level and tells what the chapter pays. Play goes on beneath it.
///
/// Argument: the chapter's number of levels, as the only item of a list.
class ChapterTipsLayer : public WithCsb<Layer, ChapterTipsLayerViewCsb> {
public:
    ChapterTipsLayer() : WithCsb("ChapterTipsLayer") {}

private:
    void initView(const Args& args) override;
    void initContrl(const Args& args) override;
};

}  // namespace qm
