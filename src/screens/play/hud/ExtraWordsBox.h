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
    ExtraWordsBox(SceneNode& button, SceneNode& label) : _tButton(button), _tLabel(label) {}

    /// Glows and pulses while the jar's goal is met. A hidden box is left as it is.
    void checkAndShowEffect();
    /// Starts a glow and pulse that are running afresh.
    void restartEffect();
    /// The word takes the label's place for a moment.
    void showPreview(const std::string& word);

private:
    SceneNode& _tButton;
    SceneNode& _tLabel;
    ButtonEffectNode* _pExtraWordsButtonEffect = nullptr;
};

}  // namespace qm
