#pragma once

#include "data/TableDailyBonus.h"
#include "engine/gfx/Sprite.h"
#include "ui/Node.h"

namespace qm {

struct DailyBonusItemNodeViewCsb : Csb {
    Sprite* box = find<Sprite>("box");
    SceneNode* box_boom = find("box_boom");
    Text* gold_Text = find<Text>("gold/gold_Text");
    Sprite* theme_bg = find<Sprite>("theme_bg");
    SceneNode* theme_bg_effect = find("theme_bg_effect");
    SceneNode* bg_received = find("bg_received");
    SceneNode* bg_next = find("bg_next");
};

/// One day of the login bonus. Argument: id, its row. Its pictures are those of its dialog.
class DailyBonusItemNode : public WithCsb<Node, DailyBonusItemNodeViewCsb> {
public:
    enum class Turn { kNone, kOpen, kNext };

    DailyBonusItemNode() : WithCsb("DailyBonusItemNode") {}

    void update(float dt) override;
    void playAni(std::string_view name, bool loop) { csb().timeline().play(name, loop); }
    /// Opens the box if it is today's, and flags it if it is tomorrow's.
    Turn check();

    /// With the server's coins, where it has named any.
    const DailyBonusRow& getInfo() const { return _pInfo; }
    int getCurDate() const { return _nCurDate; }

private:
    void initData(const Args& args) override;
    void initView(const Args& args) override;
    void initContrl(const Args& args) override;

    bool isClaimDay() const;

    DailyBonusRow _pInfo;
    int _nCurDate = 0;
};

}  // namespace qm
