#pragma once

#include "engine/widgets/ImageView.h"

namespace qm {

/// A switch that flips on a tap and shows one of two frames.
class CheckBox : public ImageView {
public:
    CheckBox() { setTouchEnabled(true); }

    void loadTextures(std::string offFrame, std::string onFrame);

    /// Does not call the listener.
    void setSelected(bool selected);
    bool isSelected() const { return _bSelected; }
    /// Hears the new state after each tap.
    void onChanged(std::function<void(bool selected)> listener) { _funcChanged = std::move(listener); }

protected:
    void onTouch(TouchPhase phase) override;

private:
    std::string _strOffFrame;
    std::string _strOnFrame;
    std::function<void(bool)> _funcChanged;
    bool _bSelected = false;
};

}  // namespace qm
