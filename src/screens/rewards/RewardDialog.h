#pragma once

#include "flow/ads/VideoWait.h"
#include "ui/Dialog.h"

namespace qm {

/// A dialog that is heard when it opens, and when the player closes it.
class RewardDialog : public Dialog {
protected:
    using Dialog::Dialog;

    void appear() override;
    /// Does nothing while the dialog is closing already.
    void closeView();
};

struct VideoOfferCsb : Csb {
    Button* _pButtonVideo = find<Button>("Button_2");
    SceneNode* _pLabel = find("Node_1");
    SceneNode* _pSpinner = find("FileNode_1");
};

/// Offers something for one watched video. Its video button is enabled once a video is ready.
class VideoOfferDialog : public WithCsb<RewardDialog, VideoOfferCsb> {
public:
    void update(float dt) override;

protected:
    explicit VideoOfferDialog(std::string name, VideoWait::Options options = {})
        : WithCsb(std::move(name)), _tVideo(options) {}

    /// Never called once the dialog is closing.
    virtual void onButtonVedioClicked() = 0;
    /// May still come during the pop-out.
    virtual void onVideoWatched() = 0;
    virtual void onVideoGivenUp() {}

    /// Keeps the named ways out hidden for the first moments of the offer.
    void holdBack(std::initializer_list<const char*> names);

    /// Where the icons of a reward set out from.
    static Vec2 belowCenter();
    /// Where they fly to: the argument "beginPos", or else off the top of the window.
    static Vec2 flightTargetOf(const Args& args);

    VideoWait _tVideo;

private:
    void initCsbInterface(const Args& args) final;
};

}  // namespace qm
