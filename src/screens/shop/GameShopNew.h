/*
 * Declares the shop page and the nodes it looks up by name. The page takes no arguments and keeps
 * no state of its own: which list is showing follows from the last call of updateScrollViewInfo().
 */
#pragma once

#include "engine/widgets/ScrollView.h"
#include "ui/Screen.h"

namespace qm {

struct GameShopNewViewCsb : Csb {
    ScrollView* _pList = find<ScrollView>("ScrollView_2");
    Button* _pButtonMore = find<Button>("btnMore");
    Button* _pButtonBack = find<Button>("ButtonBack");
    Text* _pGoldNum = find<Text>("goldNum");
    Text* _pDiamondNum = find<Text>("diamondNum");
    SceneNode* _pMoneyPic = find("moneyPic");
    SceneNode* _pDiamondPic = find("diamondPic");
    SceneNode* _pLeftTop = find("Node_left_top");
    SceneNode* _pRightTop = find("topRightNode");
};

/// The shop page: two bundles and two coin packs at first, the whole catalogue after More.
class GameShopNew : public WithCsb<Layer, GameShopNewViewCsb> {
public:
    GameShopNew() : WithCsb("GameShopNew") {}

private:
    void initView(const Args& args) override;
    void initContrl(const Args& args) override;

    void avoidNotch();
    // True builds the short list with the More button, false the full one without it. As the
    // button then hides, the page does not go back to the short list.
    void updateScrollViewInfo(bool isFirst);
    void updateFinance();
    void onBtnMoreClicked() { updateScrollViewInfo(false); }
    void onBtnBackClicked();
};

}  // namespace qm
