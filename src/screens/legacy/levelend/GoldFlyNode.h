#pragma once

#include <string>
#include <utility>

#include "screens/play/hud/DesktopUILayer.h"

namespace qm {

/// An amount of coins that the HUD flies over a trail. Arguments: coin, and overCallback, which runs once: at the end
/// of the arrival, or when the flight is cut short.
class GoldFlyNode : public WithCsb<Node>, public FlyingAnimation {
public:
    GoldFlyNode() : WithCsb("GoldFlyNode") {}

    void playAni(std::string_view name, bool loop) override;

private:
    void initView(const Args& args) override;
    void onFrameEvent(const std::string& event);
    void onClose() override { std::exchange(_funcOverCallback, {})(); }

    std::string _strCurAniName;
    Callback _funcOverCallback;
};

}  // namespace qm
