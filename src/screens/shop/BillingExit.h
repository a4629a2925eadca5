#pragma once

#include "flow/ads/VideoWait.h"
#include "ui/Dialog.h"

namespace qm {

struct BillingExitViewCsb : Csb {
    Button* btn1 = find<Button>("btn_img");
    Text* btnTxt = find<Text>("btn_txt");
    SceneNode* videoImg = find("video_img");
    SceneNode* loadingImg = find("loading_img");
    Button* btn2 = find<Button>("btn_img2");
    SceneNode* btnContainer1 = find("Panel_1");
    SceneNode* btnContainer2 = find("Panel_2");
    Button* closeImg = find<Button>("close_img");
};

/// Follows a shop: free coins for a video, or the way to the offer wall.
///
/// Arguments, optional: gototype, "game" or "gamewin".
class BillingExit : public WithCsb<Dialog, BillingExitViewCsb> {
public:
    BillingExit() : WithCsb("BillingExit") {}

    void update(float dt) override;

private:
    void initData(const Args& args) override;
    void initView(const Args& args) override;
    void initContrl(const Args& args) override;

    void adCLick();
    void giftClick();

    std::string _strEventPrefix;
    VideoWait _tVideo;
};

}  // namespace qm
