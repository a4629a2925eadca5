#pragma once

#include "engine/gfx/Sprite.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextField.h"
#include "ui/Screen.h"

namespace qm {

struct SplashLayerViewCsb : Csb {
    Sprite* _pLoading = find<Sprite>("loading_EN_2");
};

/// The older splash screen: it loads the save and goes to the home screen, with no login.
class SplashLayer : public WithCsb<Layer, SplashLayerViewCsb> {
public:
    SplashLayer() : WithCsb("SplashLayer") {}

private:
    void initData(const Args& args) override;
    void initCsbInterface(const Args& args) override;
    void initView(const Args& args) override;
};

struct DebugLayerViewCsb : Csb {
    Button* _pButtonEnter = find<Button>("Button_enter");
    Text* _pTextSectionIDTip = find<Text>("Text_section_id");
    TextField* _pInputSectionID = find<TextField>("TextField_section_id");
};

/// The screen of the debug session. Its field and its button lead nowhere.
class DebugLayer : public WithCsb<Layer, DebugLayerViewCsb> {
public:
    DebugLayer() : WithCsb("DebugLayer") {}

private:
    void initContrl(const Args&) override { touchListener().swallow = true; }
};

/// The binder of the layout "TestView", which no screen uses.
struct TestViewCsb : Csb {
    Button* _pButtonEnter = find<Button>("Button_enter");
};

struct ExchangeLayerViewCsb : Csb {
    Button* _ButtonBack = find<Button>("Button_Back");
    ScrollView* _ScrollView_Content = find<ScrollView>("ScrollView_Content");
};

/// The screen of the exchange session: a list with nothing on offer, and the way home.
class ExchangeLayerView : public WithCsb<Layer, ExchangeLayerViewCsb> {
public:
    ExchangeLayerView() : WithCsb("ExchangeLayer") { _strName = "ExchangeLayerView"; }

private:
    void initContrl(const Args& args) override;
};

}  // namespace qm
