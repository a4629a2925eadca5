#pragma once

#include "engine/widgets/Picture.h"
#include "engine/widgets/Widget.h"

namespace qm {

/// A picture. It has the size of its frame until it is given one; then the frame is stretched, as a nine-slice when
/// it has insets.
class ImageView : public Widget {
public:
    ImageView() = default;
    explicit ImageView(const std::string& name) { loadTexture(name); }

    /// A frame name or an image file.
    void loadTexture(const std::string& name);
    const std::string& getFrameName() const { return _tPicture.getName(); }

    void setContentSize(Size size) override;
    /// Fits the picture inside the size with its shape kept, in place of stretching it.
    void setKeepAspect(bool keep) { _bKeepAspect = keep; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

    Picture _tPicture;

private:
    bool _bSized = false;
    bool _bKeepAspect = false;
};

}  // namespace qm
