/*
 * Draws one picture, stretched over the content size or fitted inside it, and follows the
 * picture's natural size until a size is set from outside.
 */
#include "engine/widgets/ImageView.h"

#include <algorithm>

namespace qm {

void ImageView::loadTexture(const std::string& name) {
    _tPicture.load(name);
    if (_bSized) return;
    setContentSize(_tPicture.getNaturalSize());
    // The call above has just marked the size as given; without this, the next texture would keep
    // the size of this one.
    _bSized = false;
}

void ImageView::setContentSize(Size size) {
    Widget::setContentSize(size);
    _bSized = true;
}

void ImageView::draw(Renderer& renderer, const DrawState& state) {
    Rect box = getContentRect();
    if (_bKeepAspect && !_tPicture.empty()) {
        const Size natural = _tPicture.getNaturalSize();
        const float scale = std::min(box.width / natural.width, box.height / natural.height);
        box = Rect::around(box.center(), {natural.width * scale, natural.height * scale});
    }
    _tPicture.draw(renderer, state, box);
}

}  // namespace qm
