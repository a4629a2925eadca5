/*
 * Binds the nodes of five layouts to named fields, and wraps the invitation row's layout in a
 * layer. Each field is looked up once, when its struct is built, so a node that is replaced later
 * isn't followed. The strings must match the node names in the layouts, and a slash leads from a
 * parent to its child.
 */
#pragma once

#include "ui/Screen.h"

// The parts of a friends feature that no screen puts together: one invitation row as a layer, and four layouts.

namespace qm {

/// For "ShareInviteLayerView.csb", which the share screen loads for its rows.
struct ShareInviteLayerViewCsb : Csb {
    // ShareRow loads the same layout and finds these four nodes by name without this struct, so a
    // node renamed in the layout has to be changed in both places.
    SceneNode* Text_Number = find("Text_Number");
    SceneNode* Image_Icon = find("Image_Icon");
    SceneNode* Text_Progress = find("Text_Progress");
    SceneNode* Button_Action = find("Button_Action");
};

class ShareInviteLayer : public WithCsb<Layer, ShareInviteLayerViewCsb> {
public:
    ShareInviteLayer() : WithCsb("ShareInviteLayer") {}

    // Hands out the loaded layout itself, not the layer around it. The layout remains the layer's,
    // so a caller must not keep the pointer longer than the layer.
    LayoutNode* getRoot() const { return layout(); }

private:
    // Anchored in the middle, the layout is placed and scaled about its centre. ShareRow differs
    // here, as it hangs by its top edge.
    void initView(const Args&) override { getRoot()->setAnchorPoint({0.5f, 0.5f}); }
};

/// For "FriendDialogView.csb": a ranking, gifts to send, and an invitation ladder.
struct FriendDialogViewCsb : Csb {
    SceneNode* Image_bg = find("Image_bg");
    SceneNode* Button_close = find("Image_bg/Button_close");
    SceneNode* friends_Text_title = find("Image_bg/friends_Text_title");
    // The three panels are reached through Image_bg, and their contents below by paths that start
    // at the panel's own name.
    SceneNode* Button_bg03 = find("Image_bg/Button_bg03");
    SceneNode* Button_bg02 = find("Image_bg/Button_bg02");
    SceneNode* Button_bg01 = find("Image_bg/Button_bg01");
    // These paths leave out Image_bg, so they count on find to reach a panel that isn't at the top
    // of the layout. Each panel has a text, a scroll view and a hongdian node of its own; 03 and
    // 02 have further nodes besides.
    SceneNode* Button_bg03_Text = find("Button_bg03/Button_bg03_Text");
    SceneNode* ScrollView_items03 = find("Button_bg03/ScrollView_items03");
    SceneNode* Button_bg03_hongdian = find("Button_bg03/Button_bg03_hongdian");
    SceneNode* Button_bg03_xian = find("Button_bg03/Button_bg03_xian");
    SceneNode* Button_bg03_Text01 = find("Button_bg03/Button_bg03_Text01");
    SceneNode* Button_bg03_icon = find("Button_bg03/Button_bg03_icon");
    SceneNode* Button_bg03_num = find("Button_bg03/Button_bg03_num");
    SceneNode* Button_bg02_Text = find("Button_bg02/Button_bg02_Text");
    SceneNode* Button_bg02_Text01 = find("Button_bg02/Button_bg02_Text01");
    SceneNode* ScrollView_items02 = find("Button_bg02/ScrollView_items02");
    SceneNode* Button_bg02_hongdian = find("Button_bg02/Button_bg02_hongdian");
    SceneNode* Button_bg02_gou = find("Button_bg02/Button_bg02_gou");
    SceneNode* Button_bg02_send = find("Button_bg02/Button_bg02_send");
    SceneNode* ScrollView_items01 = find("Button_bg01/ScrollView_items01");
    SceneNode* Button_bg01_Text = find("Button_bg01/Button_bg01_Text");
    SceneNode* Button_bg01_hongdian = find("Button_bg01/Button_bg01_hongdian");
};

/// For "FriendHeaderItemNode.csb": one friend who can be picked.
struct FriendHeaderItemNodeCsb : Csb {
    // The other four nodes all lie under Button_bg, so hiding or moving it takes the whole item
    // along.
    SceneNode* Button_bg = find("Button_bg");
    SceneNode* xz_gou = find("Button_bg/xz_gou");
    SceneNode* face_icon = find("Button_bg/face_icon");
    SceneNode* name = find("Button_bg/name");
    SceneNode* facebook_face = find("Button_bg/facebook_face");
};

/// For "FriendInfoItemNode.csb": a row of the ranking, as a medallist or, in Node_02, as anyone else.
struct FriendInfoItemNodeCsb : Csb {
    SceneNode* Node_01 = find("Node_01");
    SceneNode* Button_1 = find("Node_01/Button_1");
    // Button_1 is found under Node_01 above, yet its children are addressed from Button_1 on.
    SceneNode* Button_1_icon = find("Button_1/Button_1_icon");
    SceneNode* Button_1_glod = find("Button_1/Button_1_glod");
    // The prefix is there because a C++ name can't begin with a digit, while the node's name does.
    SceneNode* _p3_icon = find("3_icon");
    SceneNode* _p3_icon_Text = find("3_icon/3_icon_Text");
    SceneNode* _p2_icon = find("2_icon");
    SceneNode* _p2_icon_Text = find("2_icon/2_icon_Text");
    SceneNode* _p1_icon = find("1_icon");
    SceneNode* _p1_icon_Text = find("1_icon/1_icon_Text");
    // Unlike their counterparts in Node_02, these four are looked up without a parent in the path.
    // Don't take it from the names that hiding Node_01 hides them too.
    SceneNode* Node_01_level = find("Node_01_level");
    SceneNode* Node_01_face = find("Node_01_face");
    SceneNode* Node_01_name = find("Node_01_name");
    SceneNode* Node_01_facebook_face = find("Node_01_facebook_face");
    SceneNode* Node_02 = find("Node_02");
    // Everything for this form of the row is addressed through Node_02, so its visibility covers
    // all five nodes.
    SceneNode* Node_02_level = find("Node_02/Node_02_level");
    SceneNode* Node_02_face = find("Node_02/Node_02_face");
    SceneNode* Node_02_name = find("Node_02/Node_02_name");
    SceneNode* Node_02_num = find("Node_02/Node_02_num");
    SceneNode* Node_02_facebook_face = find("Node_02/Node_02_facebook_face");
};

/// For "FriendInviteItemNode.csb": a step of the ladder, as claimable, claimed or still ahead.
struct FriendInviteItemNodeCsb : Csb {
    // One node for each state of the step, with the state's own texts beneath it. Among these
    // fields only Node_01 has a button.
    SceneNode* Node_01 = find("Node_01");
    SceneNode* Node_02 = find("Node_02");
    SceneNode* Node_03 = find("Node_03");
    SceneNode* Node_01_num = find("Node_01/Node_01_num");
    SceneNode* Node_01_Text = find("Node_01/Node_01_Text");
    SceneNode* Node_01_num2 = find("Node_01/Node_01_num2");
    SceneNode* Node_01_Button = find("Node_01/Node_01_Button");
    SceneNode* Node_02_Text = find("Node_02/Node_02_Text");
    SceneNode* Node_02_num2 = find("Node_02/Node_02_num2");
    SceneNode* Node_02_tuan = find("Node_02/Node_02_tuan");
    SceneNode* Node_03_glod = find("Node_03/Node_03_glod");
    SceneNode* Node_03_num = find("Node_03/Node_03_num");
    SceneNode* Node_03_Text = find("Node_03/Node_03_Text");
    SceneNode* Node_03_num2 = find("Node_03/Node_03_num2");
};

}  // namespace qm
