#pragma once

#include "engine/widgets/Panel.h"
#include "ui/Screen.h"

namespace qm {

struct TranslateLayerViewCsb : Csb {
    SceneNode* _pEvent = find("event");
    Panel* _pStill = find<Panel>("still");
    SceneNode* _pShut = find("shut");
};

/// The curtain; see flow/Curtain.h. Arguments: way ("out" closes, "in" opens), callBack.
///
/// It has three variants, and opens the way it last closed.
class TranslateLayer : public WithCsb<Layer, TranslateLayerViewCsb> {
public:
    TranslateLayer() : WithCsb("TranslateLayer") {}

private:
    void initData(const Args& args) override;
    void initContrl(const Args& args) override;

    void onFrameEvent(const std::string& event);
    /// Closed, the cloth covers the whole screen, and nothing beneath it need be drawn.
    void setClosed(bool closed);

    std::string _strWay;
    Callback _funcCallBack;
};

}  // namespace qm
