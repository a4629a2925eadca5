/*
 * Looks up the nodes of the HUD's layout once, while the struct is being built, and keeps them as
 * typed pointers. Some paths run from the layout's root, others from a group pointer found a few
 * lines earlier. Members are initialised in the order they are declared, so a group has to stand
 * above whatever is found through it. The struct holds plain pointers and deletes nothing.
 */
#pragma once

#include "engine/gfx/Sprite.h"
#include "ui/Csb.h"

namespace qm {

/// The groups' names do not tell their sides; HudLook.cpp places them. The tools' badges are bound by ToolBar.
struct DesktopUILayerViewCsb : Csb {
    SceneNode* _pNodeTop = find("Node_top");
    SceneNode* _pNodeLeftTop = find("Node_left_top");
    // The full path from the root keeps this lookup independent of _pNodeLeftTop; the two lines
    // could change places.
    Button* ButtonBack = find<Button>("Node_left_top/ButtonBack");

    SceneNode* _pNodeRightTop = find("Node_right_top");
    Button* _pButtonMenu = find<Button>("Node_right_top/Button_menu");
    Text* _pTextTitle = find<Text>("Node_right_top/Text_title");
    SceneNode* _pSpriteDailyIcon = find("Node_right_top/Sprite_daily_icon");
    SceneNode* energyPic = find("Node_right_top/energyPic");
    SceneNode* Image_bg = find("Node_right_top/Image_bg");
    // Starts from Image_bg, so moving this line above that member would read a pointer that is not
    // set yet. The layout must also contain Image_bg, because the pointer is used here without a
    // check.
    Button* coinBtn = Image_bg->find<Button>("coin_btn");
    SceneNode* _pButtonAdd = Image_bg->find("Button_add");
    Text* _pTextCoinNum = Image_bg->find<Text>("Text_coin_num");
    SceneNode* _pSpriteCoin = Image_bg->find("Sprite_coin");
    // The second counter panel, a sibling of Image_bg under Node_right_top. The four members below
    // are searched from here and need it first.
    SceneNode* moneyBg = find("Node_right_top/moneyBg");
    Button* ButtonMonty = moneyBg->find<Button>("ButtonMonty");
    Text* MoneyText = moneyBg->find<Text>("MoneyText");
    SceneNode* MoneyIcon = moneyBg->find("MoneyIcon");
    SceneNode* diamond = moneyBg->find("diamond");

    SceneNode* _pNodeBottom = find("Node_bottom");
    Button* _pButtonCheat = _pNodeBottom->find<Button>("Button_cheat");

    SceneNode* _pNodeTop1 = find("Node_top1");
    Text* _pTextChallengeTitle = _pNodeTop1->find<Text>("Text_challenge_title");
    // The effect node is a sibling of the button, not its child, so scaling or hiding the button
    // alone does not reach it. The free hint, magic and ask groups are built the same way.
    LayoutNode* _pNodeExtraWordsEffect = _pNodeTop1->find<LayoutNode>("Node_extra_effect");
    Button* _pButtonExtra = _pNodeTop1->find<Button>("Button_extra");
    Text* _pButtonExtraTextName = _pButtonExtra->find<Text>("Text_name");

    SceneNode* _pNodeLeftBottom = find("Node_left_bottom");
    Button* _pButtonHint = _pNodeLeftBottom->find<Button>("Button_hint");
    Sprite* _pSpriteHint = _pButtonHint->find<Sprite>("Sprite_hint");
    // The number, the line and the time all sit in Node_cost inside the button, so they move with
    // the button and can be hidden together through Node_cost.
    Text* _pTextHintCoinNum = _pButtonHint->find<Text>("Node_cost/Text_coin_num");
    SceneNode* _pSpriteHintLine = _pButtonHint->find("Node_cost/Sprite_line");
    Text* _pTextHintTime = _pButtonHint->find<Text>("Node_cost/Text_time");
    // Hangs beside Button_hint under Node_left_bottom, so a change to the button alone leaves it
    // as it is.
    SceneNode* brilliance = _pNodeLeftBottom->find("brilliance");
    Text* brillianceText = brilliance->find<Text>("Text_1");

    SceneNode* _pNodeRight1 = find("Node_right1");
    LayoutNode* _pNodeFreeHintEffect = _pNodeRight1->find<LayoutNode>("Node_free_hint_effect");
    Button* _pButtonFreeHint = _pNodeRight1->find<Button>("Button_free_hints");
    Text* _pButtonFreeHintTextName = _pButtonFreeHint->find<Text>("Text_name");

    SceneNode* _pNodeLeft = find("Node_left");
    LayoutNode* _pNodeMagicEffect = _pNodeLeft->find<LayoutNode>("Node_super_effect");
    Button* _pButtonMagic = _pNodeLeft->find<Button>("Button_super");
    // Binds Text_coin_num, where the similarly named members of the extra, free hint and ask
    // buttons bind Text_name.
    Text* _pButtonMagicTextName = _pButtonMagic->find<Text>("Text_coin_num");

    SceneNode* _pNodeRightBottom = find("Node_right_bottom");
    Button* _pButtonRandom = _pNodeRightBottom->find<Button>("Button_random");

    SceneNode* _pNodeRight = find("Node_right");
    LayoutNode* _pNodeAskEffect = _pNodeRight->find<LayoutNode>("Node_ask_effect");
    Button* _pButtonAsk = _pNodeRight->find<Button>("Button_ask");
    Text* _pButtonAskTextName = _pButtonAsk->find<Text>("Text_name");

    // The member and the layout use different names here; the lookup depends on the string, so a
    // rename in the layout must be repeated in it.
    SceneNode* _pNodeLeft1 = find("Node_libao");
    Button* _pButtonGiftBox = _pNodeLeft1->find<Button>("Button_libao");

    SceneNode* cashNode = find("cashNode");
    Button* payBtn = cashNode->find<Button>("payBtn");
    SceneNode* img_home_cash_1 = cashNode->find("img_home_cash_1");
    SceneNode* img_home_paypal_1 = cashNode->find("img_home_paypal_1");
    SceneNode* img_home_paypal_bg_2 = cashNode->find("img_home_paypal_bg_2");
};

}  // namespace qm
