/*
 * Declares the dialog that tracks and pays the extra-word prizes, with the layout nodes it uses.
 * Its public methods implement ExtraWordsJar, so a caller can start the payout or redraw through
 * that interface without knowing the dialog.
 */
#pragma once

#include <optional>

#include "data/TableExtraWordsReward.h"
#include "engine/gfx/ProgressTimer.h"
#include "flow/ScreenRoles.h"
#include "ui/Dialog.h"

namespace qm {

struct ExtraWordsDialogViewCsb : Csb {
    SceneNode* _pSpriteLoadingbarBox = find("Sprite_loadingbar_box");
    Sprite* _pSpritePoster = find<Sprite>("Sprite_poster");
    SceneNode* _pSpriteBubble = find("background_youwillget/Sprite_bubble");
    Text* _pTextNum = find<Text>("background_youwillget/Text_num");
    Text* Text_collect_num = find<Text>("Text_collect_num");
    Text* _pTextTip = find<Text>("Text_tip");
    Button* _pButtonClaim = find<Button>("Button_claim");
    Button* _pButtonClose = find<Button>("Button_close");
    Button* Button_close1 = find<Button>("Button_close1");
    Button* Button_mulu = find<Button>("Button_mulu");
};

/// The jar: a ladder of coin prizes for the extra words found across levels. Words beyond a rung's goal carry over.
class ExtraWordsDialog : public WithCsb<Dialog, ExtraWordsDialogViewCsb>, public ExtraWordsJar {
public:
    ExtraWordsDialog() : WithCsb("ExtraWordsDialog") {}

    int getPrizeCoins() const override;
    void refreshData() override;
    void refreshView() override;
    void playGoldFlayAni() override;

private:
    void initData(const Args& args) override;
    void initView(const Args& args) override;
    void initContrl(const Args& args) override;

    // The row is tested first, so an exhausted ladder is never claimable, however many words are
    // left over.
    bool canClaim() const { return _pInfo && _nCurExtraWordsCollectNum >= _pInfo->CollectWordMaxNum; }
    void setButtonClaimEnabled(bool claimable);
    void claim();
    void payPrize();

    // A working copy of the saved count, read in initData; refreshData lowers it and saves it
    // together with the new rung.
    int _nCurExtraWordsCollectNum = 0;
    /// Nothing after the last rung.
    std::optional<ExtraWordsRewardRow> _pInfo;
    // Null until initView adds it to the loading-bar box.
    ProgressTimer* _pRing = nullptr;
};

}  // namespace qm
