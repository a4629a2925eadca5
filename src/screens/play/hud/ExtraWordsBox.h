#pragma once

#include <string>
#include <string_view>

#include "ui/Node.h"

namespace qm {

struct ButtonEffectNodeViewCsb : Csb {};

/// The glow behind a button.
class ButtonEffectNode : public WithCsb<Node, ButtonEffectNodeViewCsb> {
public:
    ButtonEffectNode() : WithCsb("ButtonEffectNode") {}

    void playAni(std::string_view name) { csb().timeline().play(name, true); }
};

/// What the extra-words button shows of the words collected.
class ExtraWordsBox {
public:
    explicit ExtraWordsBox(SceneNode& button) : _tButton(button) {}

    /// Glows and pulses while the jar's goal is met. A hidden box is left as it is.
    void checkAndShowEffect();
    /// Starts a glow and pulse that are running afresh.
    void restartEffect();
    void showPreview(const std::string& word);

private:
    SceneNode& _tButton;
    ButtonEffectNode* _pExtraWordsButtonEffect = nullptr;
};

}  // namespace qm
