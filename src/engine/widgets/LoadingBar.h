#pragma once

#include "engine/widgets/ImageView.h"

namespace qm {

/// The filling of a progress bar, growing from the left. Its size is that at 100 percent.
class LoadingBar : public ImageView {
public:
    /// Kept within 0 to 100.
    void setPercent(float percent);
    float getPercent() const { return _fPercent; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    float _fPercent = 100;
};

}  // namespace qm
