/*
 * Flips between two frames when a touch ends, then tells the listener, which already finds the new
 * state in place. It is called through a copy, so it may replace itself.
 */
#include "engine/widgets/CheckBox.h"

namespace qm {

void CheckBox::loadTextures(std::string offFrame, std::string onFrame) {
    _strOffFrame = std::move(offFrame);
    _strOnFrame = std::move(onFrame);
    setSelected(_bSelected);
}

void CheckBox::setSelected(bool selected) {
    _bSelected = selected;
    loadTexture(selected ? _strOnFrame : _strOffFrame);
}

void CheckBox::onTouch(TouchPhase phase) {
    if (phase != TouchPhase::kEnded) return;
    setSelected(!_bSelected);
    if (const auto listener = _funcChanged) listener(_bSelected);
}

}  // namespace qm
