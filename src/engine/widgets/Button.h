#pragma once

#include "engine/gfx/Label.h"
#include "engine/widgets/ImageView.h"

namespace qm {

/// A picture with a title that is pressed; loadTexture sets its normal frame. The zoom on press changes only how it and
/// its children are drawn, so scale actions on the button run undisturbed.
class Button : public ImageView {
public:
    Button();
    explicit Button(const std::string& frame);

    void loadTexturePressed(const std::string& name) { _tPressed.load(name); }
    /// Shown, in place of dimming, while the button is not bright.
    void loadTextureDisabled(const std::string& name) { _tDisabled.load(name); }

    void setTitleText(std::string text) { _tTitle.setString(std::move(text)); }
    const std::string& getTitleText() const { return _tTitle.getString(); }
    /// For styling the title.
    Label& getTitleLabel() { return _tTitle; }
    /// From the button's centre.
    void setTitleOffset(Vec2 offset) { _tTitleOffset = offset; }
    /// The box that the title shrinks into; by default the button less a margin.
    void setTitleSize(Size size);
    void setContentSize(Size size) override;

    /// Added to the scale while pressed: -0.1 shrinks by a tenth, 0 keeps still.
    void setZoomScale(float zoom) { _fZoomScale = zoom; }

protected:
    void onExit() override;
    void onTouch(TouchPhase phase) override;
    bool isDimmed() const override { return !isBright() && _tDisabled.empty(); }
    void tick(float dt) override;
    void draw(Renderer& renderer, const DrawState& state) override;
    void drawTree(Renderer& renderer, const DrawState& state) override;

private:
    void fitTitle();

    Picture _tPressed;
    Picture _tDisabled;
    Label _tTitle;
    Vec2 _tTitleOffset;
    Size _tTitleSize;
    float _fZoomScale = -0.06f;
    /// From 0 at rest to 1 fully pressed.
    float _fPress = 0;
};

}  // namespace qm
