#pragma once

#include <string>

#include "engine/gfx/SpriteFrame.h"
#include "engine/scene/SceneNode.h"

namespace qm {

/// A picture, anchored at its centre and stretched over its content size.
class Sprite : public SceneNode {
public:
    Sprite();
    explicit Sprite(const std::string& name);

    /// A frame of a loaded sheet, else a picture file (see SpriteFrameCache::getSpriteFrame); "" shows nothing.
    /// The content size becomes that of the picture.
    virtual void setSpriteFrame(const std::string& name);
    const std::string& getFrameName() const { return _strFrameName; }
    /// Empty when nothing is shown, as after a broken download.
    const SpriteFrame& getSpriteFrame() const { return _tFrame; }

    /// Mirrors the picture only, not the children.
    void setFlippedX(bool flipped) { _bFlippedX = flipped; }
    void setFlippedY(bool flipped) { _bFlippedY = flipped; }
    bool isFlippedX() const { return _bFlippedX; }
    bool isFlippedY() const { return _bFlippedY; }
    /// Adds its light to what lies below instead of covering it.
    void setAdditive(bool additive) { _bAdditive = additive; }
    bool isAdditive() const { return _bAdditive; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
    /// The state with the flips counted in.
    DrawState flipped(const DrawState& state) const;

private:
    SpriteFrame _tFrame;
    std::string _strFrameName;
    bool _bFlippedX = false;
    bool _bFlippedY = false;
    bool _bAdditive = false;
};

}  // namespace qm
