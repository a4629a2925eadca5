#include "engine/widgets/LoadingBar.h"

#include <algorithm>

#include "engine/gfx/Renderer.h"

namespace qm {

// Written so that the NaN of "0 of 0" gives an empty bar.
void LoadingBar::setPercent(float percent) { _fPercent = percent > 0 ? std::min(percent, 100.f) : 0; }

void LoadingBar::draw(Renderer& renderer, const DrawState& state) {
    if (_fPercent == 0) return;
    const Rect filled{0, 0, getContentSize().width * _fPercent / 100, getContentSize().height};

    // A nine-slice keeps its rounded end for as long as there is room for it; anything else is cut off.
    const float borders = _tPicture.getBorderWidth();
    if (borders > 0 && filled.width >= borders) return _tPicture.draw(renderer, state, filled);
    const Rect whole{0, 0, borders > 0 ? borders : getContentSize().width, filled.height};
    renderer.drawClipped(state.transform.apply(filled), [&] { _tPicture.draw(renderer, state, whole); });
}

}  // namespace qm
