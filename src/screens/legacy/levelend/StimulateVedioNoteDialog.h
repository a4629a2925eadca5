#pragma once

#include "flow/ads/VideoWait.h"
#include "ui/Dialog.h"

namespace qm {

/// The older offer of a rewarded video. The argument `type` picks its face: "freehintsVedio" offers coins,
/// "extrawordsVedio" doubles the jar's prize, and "collectCoins" pays what either has won (`coin`: the jar's prize).
class StimulateVedioNoteDialog : public WithCsb<Dialog> {
public:
    StimulateVedioNoteDialog() : WithCsb("StimulateVedioNoteDialog") {}

    void update(float dt) override;

private:
    enum class Face { kFreeHints = 1, kCollect, kExtraWords };

    void initData(const Args& args) override;
    void initView(const Args& args) override;
    void initContrl(const Args& args) override;
    void onClose() override;

    int channel() const { return _kFace == Face::kFreeHints ? 0 : 1; }
    void showVideoReady(bool ready);
    void postVideoRecord(int step) const;
    void onWatchClicked();
    void onVideoWatched();
    void onCollectClicked();

    Face _kFace = Face::kFreeHints;
    /// The background of that face, which holds its widgets.
    SceneNode* _pFace = nullptr;
    /// What is still to be collected.
    int _nRewardNum = 0;
    bool _bCheckSetButton = true;
    VideoWait _tVideo;
};

}  // namespace qm
