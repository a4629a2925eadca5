#pragma once

#include <optional>

#include "engine/widgets/ScrollView.h"
#include "ui/Screen.h"

namespace qm {

struct PersonalCenterViewCsb : Csb {
    SceneNode* maskBg = find("maskBg");
    SceneNode* leftBg = find("leftBg");
    SceneNode* veil = find("veil");
    Text* idL = find<Text>("leftBg/idL");
    SceneNode* personHead = find("leftBg/personHead");
    SceneNode* headNode = find("headNode");
    ScrollView* mainScrollView = find<ScrollView>("mainScrollView");
};

/// The panel that slides in over the home screen: the account, the switches and the links.
class PersonalCenter : public WithCsb<Layer, PersonalCenterViewCsb> {
public:
    PersonalCenter() : WithCsb("PersonalCenter") {}

    void update(float dt) override;

private:
    void initView(const Args& args) override;
    void initContrl(const Args& args) override;

    bool onTouchBegin(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    /// Whether a point of the screen lies beside the panel when that is open.
    bool isOnMask(Vec2 location) const;
    void moveAction(bool in);

    void updateLoginUi();
    void sethead();
    void onButtonHeadClicked();
    void updateFbBinding() { _pCheckBinding = true; }
    void pollFacebookLogin();

    // Where the layer stands when shut, and when open.
    float _leftPosX = 0;
    float _rightPosX = 0;
    bool _isMoving = false;
    /// The touch began on the mask, and has moved since.
    bool _isCanMove = false;
    bool _isOprateMove = false;

    bool _pCheckBinding = false;
    int _clickHeadTimes = 0;
    /// Seconds until the taps on the avatar are forgotten.
    float _clickHeadDelayTime = 0;
};

}  // namespace qm
